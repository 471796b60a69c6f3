/*
 * Checks preferredPlatform against a table of desktops and command lines. Each row gives a
 * platform already set, a Wayland socket name, a session type, an X11 display and the program's
 * arguments, with the platform expected back; an empty result leaves the choice to Qt. By the
 * rows, xcb comes back only when an X11 display exists beside Wayland, known by its socket or by
 * the session type, and the player has chosen no platform either by setting or by option.
 */
#include "app/platformchoice.h"

#include <QTest>

using namespace pel;

class TestPlatformChoice : public QObject {
    Q_OBJECT

private slots:
    void preferred_data()
    {
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArray>("sessionType");
        QTest::addColumn<QByteArray>("x11");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("chosen");
        // The program's name alone: no option takes part in the choice.
        const QStringList plain{QStringLiteral("pelmorian")};
        QTest::newRow("X11 desktop: Qt's choice") << QByteArray() << QByteArray() << QByteArray("x11")
                                                  << QByteArray(":0") << plain << QByteArray();
        QTest::newRow("Wayland with XWayland: XWayland")
            << QByteArray() << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray(":0") << plain
            << QByteArray("xcb");
        // No socket name is given, yet the session type alone marks Wayland, and display :1 is
        // enough for XWayland to be chosen.
        QTest::newRow("Wayland session, socket by default") << QByteArray() << QByteArray() << QByteArray("wayland")
                                                            << QByteArray(":1") << plain << QByteArray("xcb");
        QTest::newRow("Wayland without XWayland: Qt's choice")
            << QByteArray() << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray() << plain
            << QByteArray();
        // A platform the player set wins: the result is empty, so Qt follows that setting instead
        // of being sent to xcb.
        QTest::newRow("the player's QT_QPA_PLATFORM=wayland")
            << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray(":0") << plain
            << QByteArray();
        QTest::newRow("the player's -platform wayland")
            << QByteArray() << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray(":0")
            << QStringList{QStringLiteral("pelmorian"), QStringLiteral("-platform"), QStringLiteral("wayland")}
            << QByteArray();
        // The option in its --platform=value form counts as a choice too, even with no session
        // type given.
        QTest::newRow("the player's --platform=wayland")
            << QByteArray() << QByteArray("wayland-0") << QByteArray() << QByteArray(":0")
            << QStringList{QStringLiteral("pelmorian"), QStringLiteral("--platform=wayland")} << QByteArray();
        // The leading -platform stands where the program's name goes and -platformx is another
        // option, so neither counts as a choice and XWayland is still picked.
        QTest::newRow("only a -platform option is a choice")
            << QByteArray() << QByteArray("wayland-0") << QByteArray() << QByteArray(":0")
            << QStringList{QStringLiteral("-platform"), QStringLiteral("--folder"), QStringLiteral("-platformx")}
            << QByteArray("xcb");
    }

    void preferred()
    {
        QFETCH(QByteArray, platform);
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, sessionType);
        QFETCH(QByteArray, x11);
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, chosen);
        // The five columns fill the settings in their declaration order; an empty expected value
        // means Qt's own choice, which QCOMPARE tells apart from xcb.
        QCOMPARE(preferredPlatform({platform, wayland, sessionType, x11, arguments}), chosen);
    }
};

// No application object is made: the function under test works from the values it is given.
QTEST_APPLESS_MAIN(TestPlatformChoice)
#include "tst_platformchoice.moc"
