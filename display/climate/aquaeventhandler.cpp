/*
 * Binds the aqua cool state values to the handler's members and sends commands back. The
 * constructor installs an eight-entry table of state id, member, change signal and read failure
 * message, then calls refresh(0). Three invokables fire their state ids through trigger, which
 * takes no value. Five setters pass a value to write, and none of them assigns a member here.
 */
#include "aquaeventhandler.h"

AquaEventHandler &AquaEventHandler::instance()
{
    static auto *handler = new AquaEventHandler;  // never deleted
    return *handler;
}

AquaEventHandler::AquaEventHandler() : AbstractEventHandler(QStringLiteral("aquaHandler"))
{
    using H = AquaEventHandler;
    // AromaEventHandler's table also reads SV_AQUA_AROMA_CYCLE_TIME, so both handlers hold this
    // cycle time, each in its own cycleTime member.
    setTable({
        value(SV_AQUA_COOL_SELECTABLE, &H::m_selectable, &H::selectableChanged,
              "Failed to get aqua cool selectable setting"),
        value(SV_AQUA_COOL, &H::m_aquaCool, &H::aquaCoolChanged, "Failed to get aqua cool state"),
        value(SV_AQUA_AROMA_CYCLE_TIME, &H::m_cycleTime, &H::cycleTimeChanged, "Failed to get aqua cool cycle time"),
        value(SV_AQUA_COOL_PERCENT_LEFT, &H::m_percentLeft, &H::percentLeftChanged,
              "Failed to get aqua cool percent left"),
        value(SV_AQUA_COOL_TEST_MODE, &H::m_testMode, &H::testModeChanged, "Failed to get aqua cool test mode setting"),
        value(SV_PILL_AQUA_COOL_AVAILABLE, &H::m_available, &H::availableChanged, "Failed to get aqua cool available"),
        value(SV_AQUA_LEVEL_OK, &H::m_aquaLevelOk, &H::aquaLevelOkChanged,
              "Failed to get aqua level ok/low switch state"),
        value(SV_AQUA_SINGLE_SPRAY_CYCLE, &H::m_singleSprayCycle, &H::singleSprayCycleChanged,
              "Failed to get aqua single spray cycle active"),
    });
    refresh(0);
}

void AquaEventHandler::refresh(uint32_t stateval_id)
{
    refreshTable(stateval_id);
}

void AquaEventHandler::startTestCycle()
{
    // Each trigger uses a distinct state id and its own message, so a failed test cycle, init or
    // history reset is reported separately.
    trigger(SV_AQUA_COOL_TEST_CYCLE_START,
            QT_TRANSLATE_NOOP("AquaEventHandler", "Failed to start aquacool single test cycle"));
}

void AquaEventHandler::startInitProcess()
{
    trigger(SV_AQUA_COOL_INIT_START, QT_TRANSLATE_NOOP("AquaEventHandler", "Failed to start aquacool init process"));
}

void AquaEventHandler::resetHistory()
{
    trigger(SV_AQUA_COOL_HISTORY_RESET, QT_TRANSLATE_NOOP("AquaEventHandler", "Failed to reset aquacool history"));
}

void AquaEventHandler::setAquaCool(uint value)
{
    write(SV_AQUA_COOL, value, QT_TRANSLATE_NOOP("AquaEventHandler", "Failed to set aqua cool state"));
}

void AquaEventHandler::setSelectable(bool value)
{
    write(SV_AQUA_COOL_SELECTABLE, value, QT_TRANSLATE_NOOP("AquaEventHandler", "Failed to set aqua cool selectable"));
}

void AquaEventHandler::setCycleTime(float value)
{
    // Takes a float and writes the same state id as AromaEventHandler::setCycleTime, so either
    // handler's setter targets this one value.
    write(SV_AQUA_AROMA_CYCLE_TIME, value, QT_TRANSLATE_NOOP("AquaEventHandler", "Failed to set aqua cool cycle time"));
}

void AquaEventHandler::setTestMode(bool value)
{
    write(SV_AQUA_COOL_TEST_MODE, value, QT_TRANSLATE_NOOP("AquaEventHandler", "Failed to set aqua cool test mode"));
}

void AquaEventHandler::setSingleSprayCycle(bool value)
{
    // The single spray cycle is written as a bool rather than fired as a trigger like the test
    // cycle. Its failure message says "start" whether the value is true or false.
    write(SV_AQUA_SINGLE_SPRAY_CYCLE, value,
          QT_TRANSLATE_NOOP("AquaEventHandler", "Failed to start aquacool single spray cycle"));
}
