// Wear and supply state of the cabin for the service pages (water level,
// tube and filter times) and centrald's system and user logs as JSON lines.
#pragma once

#include <QStringList>

#include "abstracteventhandler.h"

class StatusMenuEventHandler : public AbstractEventHandler
{
    Q_OBJECT
    CABIN_VALUE(bool, aquaLevelLow, aquaLevelLowChanged)
    CABIN_VALUE(uint, tubeHours, tubeHoursChanged)
    CABIN_PROPERTY(uint, faceHours, faceHoursChanged)
    CABIN_NOTIFY(uint, faceHoursChanged, faceTubeHours)
    CABIN_VALUE(bool, filterLevel, filterLevelChanged)
    CABIN_VALUE(uint, shoulderHours, shoulderHoursChanged)
    CABIN_VALUE(uint, syslogCount, syslogCountChanged)
    CABIN_VALUE(QStringList, syslogJsons, syslogJsonsChanged)
    CABIN_VALUE(uint, userlogCount, userlogCountChanged)
    CABIN_VALUE(QStringList, userlogJsons, userlogJsonsChanged)

public:
    static StatusMenuEventHandler &instance();
    StatusMenuEventHandler();

    Q_INVOKABLE void refresh(uint32_t stateval_id) override;
    Q_INVOKABLE void refreshSyslog();
    Q_INVOKABLE void refreshUserlog();

private:
    // One of the two logs: its ids, lines, values and signals.
    struct Log {
        uint16_t countId;
        uint16_t messagesId;
        const char *countFailure;
        const char *messagesFailure;
        uint StatusMenuEventHandler::*count;
        QStringList StatusMenuEventHandler::*lines;
        void (StatusMenuEventHandler::*countChanged)(uint);
        void (StatusMenuEventHandler::*linesChanged)(QStringList);
    };
    bool readLog(Pass &pass, const Log &log);
    bool readSyslog(Pass &pass);
    bool readUserlog(Pass &pass);
};
