/*
 * Binds the aroma state values to the handler's members and sends changes back. The constructor
 * installs a nine-entry table pairing each state id with a member, change signal and read failure
 * message, then calls refresh(0). Two invokables fire state ids through trigger. Seven setters
 * each forward one value of their own type (bool, uint, float or QString) to write.
 */
#include "aromaeventhandler.h"

AromaEventHandler &AromaEventHandler::instance()
{
    static auto *handler = new AromaEventHandler;  // never deleted
    return *handler;
}

AromaEventHandler::AromaEventHandler() : AbstractEventHandler(QStringLiteral("aromaHandler"))
{
    using H = AromaEventHandler;
    // SV_AQUA_AROMA_CYCLE_TIME in this table is shared with AquaEventHandler, which reads the same
    // id into its own cycleTime.
    setTable({
        value(SV_AROMA_SELECTABLE, &H::m_selectable, &H::selectableChanged, "Failed to get aroma selectable setting"),
        value(SV_AROMA, &H::m_aroma, &H::aromaChanged, "Failed to get aroma state"),
        value(SV_AQUA_AROMA_CYCLE_TIME, &H::m_cycleTime, &H::cycleTimeChanged,
              "Failed to get aqua cool & aroma cycle time"),
        value(SV_AROMA_PERCENT_LEFT, &H::m_percentLeft, &H::percentLeftChanged, "Failed to get aroma percent left"),
        value(SV_CABIN_AROMA, &H::m_cabinAroma, &H::cabinAromaChanged, "Failed to get cabin aroma selection"),
        value(SV_CABIN_AROMA_CYCLES, &H::m_cabinAromaCycles, &H::cabinAromaCyclesChanged,
              "Failed to get cabin aroma cycles per hour"),
        value(SV_CABIN_AROMA_SCHEDULE, &H::m_cabinSchedule, &H::cabinScheduleChanged,
              "Failed to get aroma cabin schedule"),
        value(SV_AROMA_DURATION, &H::m_aromaDuration, &H::aromaDurationChanged, "Failed to get aroma duration"),
        value(SV_PILL_AROMA_AVAILABLE, &H::m_available, &H::availableChanged, "Failed to get aroma available"),
    });
    refresh(0);
}

void AromaEventHandler::refresh(uint32_t stateval_id)
{
    refreshTable(stateval_id);
}

// resetHistory and startTestCycle carry no value, only a state id and a message for trigger.
void AromaEventHandler::resetHistory()
{
    trigger(SV_AROMA_HISTORY_RESET, QT_TRANSLATE_NOOP("AromaEventHandler", "Failed to reset aroma history"));
}

void AromaEventHandler::startTestCycle()
{
    trigger(SV_AROMA_TEST_CYCLE_START, QT_TRANSLATE_NOOP("AromaEventHandler", "Failed to start aroma test cycle"));
}

void AromaEventHandler::setAroma(bool value)
{
    write(SV_AROMA, value, QT_TRANSLATE_NOOP("AromaEventHandler", "Failed to set aroma state"));
}

void AromaEventHandler::setSelectable(bool value)
{
    write(SV_AROMA_SELECTABLE, value, QT_TRANSLATE_NOOP("AromaEventHandler", "Failed to set aroma selectable"));
}

void AromaEventHandler::setCycleTime(float value)
{
    // Uses the same state id as AquaEventHandler::setCycleTime, with a message that names both
    // devices.
    write(SV_AQUA_AROMA_CYCLE_TIME, value,
          QT_TRANSLATE_NOOP("AromaEventHandler", "Failed to set aqua cool & aroma cycle time"));
}

void AromaEventHandler::setCabinAroma(bool value)
{
    write(SV_CABIN_AROMA, value, QT_TRANSLATE_NOOP("AromaEventHandler", "Failed to set cabin aroma state"));
}

// Cycles per hour travel as uint, while the aroma duration below is a float, so a QML value is
// converted to each setter's parameter type before write sees it.
void AromaEventHandler::setCabinAromaCycles(uint value)
{
    write(SV_CABIN_AROMA_CYCLES, value,
          QT_TRANSLATE_NOOP("AromaEventHandler", "Failed to set cabin aroma cycles per hour"));
}

void AromaEventHandler::setAromaDuration(float value)
{
    write(SV_AROMA_DURATION, value, QT_TRANSLATE_NOOP("AromaEventHandler", "Failed to set aroma duration"));
}

void AromaEventHandler::setCabinSchedule(QString value)
{
    // The schedule goes to write as one whole QString taken by value; an empty string is passed on
    // like any other.
    write(SV_CABIN_AROMA_SCHEDULE, value, QT_TRANSLATE_NOOP("AromaEventHandler", "Failed to set aroma cabin schedule"));
}
