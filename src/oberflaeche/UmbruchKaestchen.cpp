// A check box whose caption wraps onto further lines within the box's width.
#include "UmbruchKaestchen.h"

#include <QStyleOptionButton>
#include <QStylePainter>

// The box is drawn with an empty caption, then the caption itself is drawn with word wrap in the
// style's contents rectangle, so text() stays unchanged.
void UmbruchKaestchen::paintEvent(QPaintEvent * /*ereignis*/)
{
    QStylePainter maler(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString beschriftung = option.text;
    option.text.clear();
    maler.drawControl(QStyle::CE_CheckBox, option);
    option.text = beschriftung;
    const QRect platz = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    maler.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    maler.drawText(platz, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, beschriftung);
}

bool UmbruchKaestchen::hitButton(const QPoint &punkt) const
{
    // The whole widget counts as the button, so a click on any line of the wrapped caption toggles
    // it.
    return rect().contains(punkt);
}
