// Whether the windows can be shown at all: a display to connect to, before Qt tries and aborts.
#include "Bildschirm.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>
#include <dlfcn.h>

namespace {

const QString Meldung = QStringLiteral(
    "vilo: Keine grafische Anzeige verfügbar (DISPLAY/WAYLAND_DISPLAY). Für Projektdateien ohne "
    "Fenster: vilo berechnen|umwandeln|drucken …, die Fenster ohne Bildschirm mit: xvfb-run -a "
    "vilo");

// The platform name of a QT_QPA_PLATFORM entry, without its options ("xcb:dpi=96").
QByteArray Plattform(const QByteArray &eintrag)
{
    const qsizetype doppelpunkt = eintrag.indexOf(':');
    return (doppelpunkt < 0 ? eintrag : eintrag.left(doppelpunkt)).trimmed();
}

bool BrauchtBildschirm(const QByteArray &plattform)
{
    return plattform == "xcb" || plattform.startsWith("wayland");
}

// Whether the X server named by DISPLAY takes a connection, through the X client library that Qt's
// X11 plugin loads anyway; nullopt when that library is not there.
std::optional<bool> XServerErreichbar()
{
    void *bibliothek = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    if (bibliothek == nullptr) {
        return std::nullopt;
    }
    using Verbinden = void *(*)(const char *, int *);
    using Fehler = int (*)(void *);
    using Trennen = void (*)(void *);
    auto *verbinden = reinterpret_cast<Verbinden>(dlsym(bibliothek, "xcb_connect"));
    auto *fehler = reinterpret_cast<Fehler>(dlsym(bibliothek, "xcb_connection_has_error"));
    auto *trennen = reinterpret_cast<Trennen>(dlsym(bibliothek, "xcb_disconnect"));
    std::optional<bool> erreichbar;
    if (verbinden != nullptr && fehler != nullptr && trennen != nullptr) {
        void *verbindung = verbinden(nullptr, nullptr); // never null: a failed one reports it
        erreichbar = fehler(verbindung) == 0;
        trennen(verbindung);
    }
    dlclose(bibliothek);
    return erreichbar;
}

} // namespace

std::optional<QString> FehlenderBildschirm()
{
    // Qt tries the entries in order; the first one decides whether a display is needed.
    const QList<QByteArray> plattformen = qgetenv("QT_QPA_PLATFORM").split(';');
    const QByteArray plattform = Plattform(plattformen.value(0));
    if (!plattform.isEmpty() && !BrauchtBildschirm(plattform)) {
        return std::nullopt;
    }
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (!x11 && !wayland) {
        return Meldung;
    }
    const bool ueberX11 = plattform == "xcb" || (plattform.isEmpty() && !wayland);
    if (ueberX11 && !XServerErreichbar().value_or(true)) {
        return Meldung;
    }
    return std::nullopt;
}
