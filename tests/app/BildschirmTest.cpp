// The display check before the windows: which environments have no usable display.
#include "Bildschirm.h"

#include <QByteArray>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

// Sets a variable for one case, or removes it for nullptr; the old value comes back afterwards.
class Umgebung {
  public:
    Umgebung(const char *name, const char *wert) : name_(name), alt_(qgetenv(name))
    {
        gesetzt_ = qEnvironmentVariableIsSet(name);
        if (wert != nullptr) {
            qputenv(name, wert);
        } else {
            qunsetenv(name);
        }
    }
    ~Umgebung()
    {
        if (gesetzt_) {
            qputenv(name_, alt_);
        } else {
            qunsetenv(name_);
        }
    }
    Umgebung(const Umgebung &) = delete;
    Umgebung &operator=(const Umgebung &) = delete;

  private:
    const char *name_;
    QByteArray alt_;
    bool gesetzt_ = false;
};

} // namespace

TEST(FehlenderBildschirm, JeUmgebung)
{
    // No X server listens on display 4711; without the X client library Qt is left to try.
    void *xcb = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    const bool xPruefbar = xcb != nullptr;
    if (xcb != nullptr) {
        dlclose(xcb);
    }
    struct Fall {
        const char *plattform;
        const char *display;
        const char *wayland;
        bool meldung;
    };
    const Fall faelle[] = {
        {"offscreen", nullptr, nullptr, false},
        {"vnc", nullptr, nullptr, false},
        {nullptr, nullptr, nullptr, true},
        {"", "", "", true}, // empty is not set
        {"xcb", nullptr, nullptr, true},
        {nullptr, nullptr, "wayland-0", false}, // Wayland is left to Qt
        {nullptr, ":4711", nullptr, xPruefbar},
        {"xcb:dpi=96", ":4711", "wayland-0", xPruefbar},
        {"wayland;xcb", ":4711", nullptr, false},
    };
    for (const Fall &f : faelle) {
        const Umgebung plattform("QT_QPA_PLATFORM", f.plattform);
        const Umgebung display("DISPLAY", f.display);
        const Umgebung wayland("WAYLAND_DISPLAY", f.wayland);
        EXPECT_EQ(FehlenderBildschirm().has_value(), f.meldung)
            << (f.plattform ? f.plattform : "-") << ' ' << (f.display ? f.display : "-") << ' '
            << (f.wayland ? f.wayland : "-");
    }
}

TEST(FehlenderBildschirm, MeldungNenntKommandozeileUndXvfb)
{
    const Umgebung plattform("QT_QPA_PLATFORM", nullptr);
    const Umgebung display("DISPLAY", nullptr);
    const Umgebung wayland("WAYLAND_DISPLAY", nullptr);
    const QString meldung = FehlenderBildschirm().value_or(QString());
    EXPECT_TRUE(meldung.startsWith(QStringLiteral("vilo: Keine grafische Anzeige")));
    EXPECT_TRUE(meldung.contains(QStringLiteral("vilo berechnen")));
    EXPECT_TRUE(meldung.contains(QStringLiteral("xvfb-run -a vilo")));
    EXPECT_FALSE(meldung.contains(u'\n'));
}
