// Service-menu state of both displays, the main page's panel, the service
// login, and the end of a service-menu transaction (commit or revert).
#pragma once

#include "abstracteventhandler.h"
#include "configuration.h"

// The table rows fill m_active, m_otherActive and m_mainPanelActive; m_authLevel changes only in
// authenticate and logout.
class ConfigMenuEventHandler : public AbstractEventHandler
{
    Q_OBJECT
    CABIN_VALUE_RW(bool, active, setActive, activeChanged)
    CABIN_VALUE(bool, otherActive, otherActiveChanged)
    CABIN_VALUE_RW(uint, mainPanelActive, setMainPanelActive, mainPanelActiveChanged)
    CABIN_VALUE(uint, authLevel, authLevelChanged)
    Q_PROPERTY(uint PANEL_NONE MEMBER PANEL_NONE CONSTANT)
    Q_PROPERTY(uint PANEL_SUNSHINE MEMBER PANEL_SUNSHINE CONSTANT)
    Q_PROPERTY(uint PANEL_MUSIC MEMBER PANEL_MUSIC CONSTANT)
    Q_PROPERTY(uint PANEL_COMFORT MEMBER PANEL_COMFORT CONSTANT)
    Q_PROPERTY(uint PANEL_VOICE MEMBER PANEL_VOICE CONSTANT)
    Q_PROPERTY(uint PANEL_AIR MEMBER PANEL_AIR CONSTANT)
    Q_PROPERTY(uint PANEL_AROMA MEMBER PANEL_AROMA CONSTANT)
    Q_PROPERTY(uint PANEL_AIRCON MEMBER PANEL_AIRCON CONSTANT)
    Q_PROPERTY(uint PANEL_STOP MEMBER PANEL_STOP CONSTANT)
    Q_PROPERTY(uint PANEL_SELECT MEMBER PANEL_SELECT CONSTANT)
    Q_PROPERTY(uint PANEL_PLUS MEMBER PANEL_PLUS CONSTANT)
    Q_PROPERTY(uint PANEL_LIGHT MEMBER PANEL_LIGHT CONSTANT)

public:
    static ConfigMenuEventHandler &instance();
    explicit ConfigMenuEventHandler(const Configuration &configuration);

    Q_INVOKABLE int authenticate(const QString &code);
    Q_INVOKABLE void logout();
    // Invokable so QML can ask for a re-read; 0 re-reads all three rows.
    Q_INVOKABLE void refresh(uint32_t stateval_id) override;

    void connectQmlItems(QQmlApplicationEngine *engine) override;

public slots:
    void saveServiceMenuProperties();
    // Called without an argument, as by a QML close signal that passes none, it asks before
    // reverting.
    void revertServiceMenuProperties(bool ask_save = true);
    void quit();

private:
    // Panel numbers exposed to QML as constant properties, the values setMainPanelActive writes
    // and mainPanelActive holds; 8 has no name here.
    const uint PANEL_NONE = 0;
    const uint PANEL_SUNSHINE = 1;
    const uint PANEL_MUSIC = 2;
    const uint PANEL_COMFORT = 3;
    const uint PANEL_VOICE = 4;
    const uint PANEL_AIR = 5;
    const uint PANEL_AROMA = 6;
    const uint PANEL_AIRCON = 7;
    const uint PANEL_STOP = 9;
    const uint PANEL_SELECT = 10;
    const uint PANEL_PLUS = 11;
    const uint PANEL_LIGHT = 12;

    // Refers to one of the two static side tables, which live for the whole program, so the
    // reference stays valid.
    const SideConfiguration &m_side;
};
