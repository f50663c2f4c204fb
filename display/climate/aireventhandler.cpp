/*
 * Binds the fan state values to the fan members and writes levels back. The constructor installs a
 * nine-entry table, each entry pairing a state id with a member, its change signal and a read
 * failure message, then calls refresh(0). Later refreshes pass the given id to refreshTable. Each
 * setter only forwards its value to write with its own state id; nothing here assigns a member.
 */
#include "aireventhandler.h"

AirEventHandler &AirEventHandler::instance()
{
    static auto *handler = new AirEventHandler;  // never deleted
    return *handler;
}

AirEventHandler::AirEventHandler() : AbstractEventHandler(QStringLiteral("airHandler"))
{
    using H = AirEventHandler;
    // The table is set first because the refresh(0) below passes straight to refreshTable.
    setTable({
        value(SV_FAN_ALL_LEVEL, &H::m_allLevel, &H::allLevelChanged, "Failed to get all fan level"),
        value(SV_FAN_FACE_LEVEL, &H::m_faceLevel, &H::faceLevelChanged, "Failed to get face fan level"),
        value(SV_FAN_BODY_LEVEL, &H::m_bodyLevel, &H::bodyLevelChanged, "Failed to get body fan level"),
        value(SV_FAN_FEET_LEVEL, &H::m_feetLevel, &H::feetLevelChanged, "Failed to get feet fan level"),
        value(SV_FAN_FACE_LEVEL_PRESEL, &H::m_faceLevelPresel, &H::faceLevelPreselChanged,
              "Failed to get face fan level preselection"),
        value(SV_FAN_BODY_LEVEL_PRESEL, &H::m_bodyLevelPresel, &H::bodyLevelPreselChanged,
              "Failed to get body fan level preselection"),
        value(SV_FAN_FEET_LEVEL_PRESEL, &H::m_feetLevelPresel, &H::feetLevelPreselChanged,
              "Failed to get feet fan level preselection"),
        value(SV_PILL_FAN_CONFIGURATION, &H::m_available, &H::availableChanged, "Failed to get fan configuration"),
        value(SV_FAN_FLAGS, &H::m_fanFlags, &H::fanFlagsChanged, "Failed to get fan flags"),
    });
    refresh(0);
}

void AirEventHandler::refresh(uint32_t stateval_id)
{
    refreshTable(stateval_id);
}

void AirEventHandler::setAllLevel(uint value)
{
    // QT_TRANSLATE_NOOP only marks the message for translation under the AirEventHandler context
    // and yields it unchanged, so write receives the English text.
    write(SV_FAN_ALL_LEVEL, value, QT_TRANSLATE_NOOP("AirEventHandler", "Failed to set all fan level"));
}

void AirEventHandler::setFaceLevel(uint value)
{
    write(SV_FAN_FACE_LEVEL, value, QT_TRANSLATE_NOOP("AirEventHandler", "Failed to set face fan level"));
}

void AirEventHandler::setBodyLevel(uint value)
{
    write(SV_FAN_BODY_LEVEL, value, QT_TRANSLATE_NOOP("AirEventHandler", "Failed to set body fan level"));
}

void AirEventHandler::setFeetLevel(uint value)
{
    write(SV_FAN_FEET_LEVEL, value, QT_TRANSLATE_NOOP("AirEventHandler", "Failed to set feet fan level"));
}

void AirEventHandler::setFaceLevelPresel(uint value)
{
    // The preselection setters write their own _PRESEL state ids, separate from the ids of the
    // live levels.
    write(SV_FAN_FACE_LEVEL_PRESEL, value,
          QT_TRANSLATE_NOOP("AirEventHandler", "Failed to set face fan level preselection"));
}

void AirEventHandler::setBodyLevelPresel(uint value)
{
    write(SV_FAN_BODY_LEVEL_PRESEL, value,
          QT_TRANSLATE_NOOP("AirEventHandler", "Failed to set body fan level preselection"));
}

void AirEventHandler::setFeetLevelPresel(uint value)
{
    write(SV_FAN_FEET_LEVEL_PRESEL, value,
          QT_TRANSLATE_NOOP("AirEventHandler", "Failed to set feet fan level preselection"));
}
