// Service-menu state of both displays, the main page's panel, the service
// login, and the end of a service-menu transaction (commit or revert).
#pragma once

#include "abstracteventhandler.h"
#include "configuration.h"

class ConfigMenuEventHandler : public AbstractEventHandler
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool otherActive READ otherActive NOTIFY otherActiveChanged)
    Q_PROPERTY(uint mainPanelActive READ mainPanelActive WRITE setMainPanelActive NOTIFY mainPanelActiveChanged)
    Q_PROPERTY(uint authLevel READ authLevel NOTIFY authLevelChanged)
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

    bool active() const { return m_active; }
    void setActive(bool active);
    bool otherActive() const { return m_otherActive; }
    uint32_t mainPanelActive() const { return m_mainPanelActive; }
    void setMainPanelActive(uint32_t panel);
    uint32_t authLevel() const { return m_authLevel; }

    Q_INVOKABLE int authenticate(const QString &code);
    Q_INVOKABLE void logout();
    Q_INVOKABLE void refresh(uint32_t stateval_id) override;

    void connectQmlItems(QQmlApplicationEngine *engine) override;

signals:
    void activeChanged(bool active);
    void otherActiveChanged(bool otherActive);
    void mainPanelActiveChanged(uint mainPanelActive);
    void authLevelChanged(uint authLevel);

public slots:
    void saveServiceMenuProperties();
    void revertServiceMenuProperties(bool ask_save = true);
    void quit();

private:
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

    const SideConfiguration &m_side;
    bool m_active = false;
    bool m_otherActive = false;
    uint32_t m_mainPanelActive = 0;
    uint32_t m_authLevel = 0;
};
