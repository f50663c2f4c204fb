/*
 * Keeps the service-menu flags of this display and the other, plus the main page's panel, through
 * a three-row table that refreshTable walks. Writes, login and the commit or revert of a
 * service-menu session go straight to the client. The singleton is built from
 * Configuration::current() on first use, so the configuration must be selected before.
 * connectQmlItems wires the menu items' close and save signals to the revert and save slots.
 */
#include "configmenueventhandler.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <unistd.h>

#include "client.h"

extern char **environ;

namespace {

// Writes the system time to the real-time clock. Nobody waits for the child:
// the SIGCHLD handler of the program reaps it.
void syncRealTimeClock()
{
    // The child starts with standard input closed.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, STDIN_FILENO);
    char *const argv[] = {const_cast<char *>("hwclock"), const_cast<char *>("-f"),
                          const_cast<char *>("/dev/rtc0"), const_cast<char *>("-w"), nullptr};
    pid_t child;
    // posix_spawn returns the error code itself rather than setting errno, hence strerror(error).
    const int error = posix_spawn(&child, CABIN_HWCLOCK, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        fprintf(stderr, "Failed to call hwclock to sync local clock to all rtcs: %s", strerror(error));
}

}  // namespace

ConfigMenuEventHandler &ConfigMenuEventHandler::instance()
{
    // Made on the first call and never deleted.
    static auto *handler = new ConfigMenuEventHandler(Configuration::current());
    return *handler;
}

ConfigMenuEventHandler::ConfigMenuEventHandler(const Configuration &configuration)
    : AbstractEventHandler(QStringLiteral("configMenuHandler")), m_side(configuration.sideConfiguration())
{
    using H = ConfigMenuEventHandler;
    // The lines name the stateval, so they read the same on both sides.
    const bool inner = m_side.ownServiceMenuId == SV_INNER_SERVICE_MENU_ACTIVE;
    setTable({
        value(SV_INNER_SERVICE_MENU_ACTIVE, inner ? &H::m_active : &H::m_otherActive,
              inner ? &H::activeChanged : &H::otherActiveChanged, "Failed to get innerscreen service menu active"),
        value(SV_OUTER_SERVICE_MENU_ACTIVE, inner ? &H::m_otherActive : &H::m_active,
              inner ? &H::otherActiveChanged : &H::activeChanged, "Failed to get outerscreen service menu active"),
        value(SV_MAIN_PANEL_ACTIVE, &H::m_mainPanelActive, &H::mainPanelActiveChanged,
              "Failed to get active main panel"),
    });
    // Id 0 selects every row, so the fields hold read values from construction on.
    refresh(0);
}

void ConfigMenuEventHandler::setActive(bool active)
{
    // Nothing is stored here: m_active changes only when a refresh reads the stateval back. Unlike
    // the panel write, this one carries ORIGIN_DISPLAY.
    write(m_side.ownServiceMenuId, active, QT_TRANSLATE_NOOP("ConfigMenuEventHandler", "Failed to set servicemenu state"),
          ORIGIN_DISPLAY);
}

void ConfigMenuEventHandler::setMainPanelActive(uint panel)
{
    write(SV_MAIN_PANEL_ACTIVE, panel,
          QT_TRANSLATE_NOOP("ConfigMenuEventHandler", "Failed to set active main panel"));
}

int ConfigMenuEventHandler::authenticate(const QString &code)
{
    // The client's result is taken as the level and signalled directly, outside any pass, since no
    // table row holds it.
    m_authLevel = static_cast<uint32_t>(client_authenticate(code.toUtf8().constData()));
    emit authLevelChanged(m_authLevel);
    return static_cast<int>(m_authLevel);
}

void ConfigMenuEventHandler::logout()
{
    client_logout();
    m_authLevel = 0;
    emit authLevelChanged(m_authLevel);
}

void ConfigMenuEventHandler::refresh(uint32_t stateval_id)
{
    refreshTable(stateval_id);
}

void ConfigMenuEventHandler::saveServiceMenuProperties()
{
    const int committed = client_commit();
    // The clock is synced whether or not the commit succeeded.
    syncRealTimeClock();
    checkWrite(committed, QT_TRANSLATE_NOOP("ConfigMenuEventHandler", "Failed to commit values"));
    if (committed) {
        puts("all values commited");
        fflush(stdout);
    }
}

void ConfigMenuEventHandler::revertServiceMenuProperties(bool ask_save)
{
    // With ask_save the client is asked to trigger the ask-save action; otherwise pending values
    // are reverted at once.
    if (ask_save)
        client_trigger_action(SV_SERVICE_MENU_ASK_SAVE, ORIGIN_USER);
    else
        client_revert();
}

void ConfigMenuEventHandler::quit()
{
    puts("quit slot requested");
    fflush(stdout);
    client_close();
    QCoreApplication::quit();
}

void ConfigMenuEventHandler::connectQmlItems(QQmlApplicationEngine *engine)
{
    const QList<QObject *> roots = engine->rootObjects();
    if (roots.isEmpty())
        return;
    // Either item may be missing; each one found gets both connections.
    for (const char *name : {"serviceMenuItem", "propertiesMenuItem"}) {
        QObject *menu = roots.first()->findChild<QObject *>(QLatin1String(name));
        if (!menu)
            continue;
        connect(menu, SIGNAL(closeRequested(bool)), this, SLOT(revertServiceMenuProperties(bool)));
        connect(menu, SIGNAL(saveRequested()), this, SLOT(saveServiceMenuProperties()));
    }
}
