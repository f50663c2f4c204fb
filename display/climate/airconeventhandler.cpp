/*
 * Binds four cabin state values to the air conditioning members. The constructor pairs each state
 * id with its member, change signal and read failure message, then calls refresh(0). The two
 * setters send a value to their state id with a translatable failure message and never assign a
 * member here.
 */
#include "airconeventhandler.h"

AirconEventHandler &AirconEventHandler::instance()
{
    // Created on the first call and never destroyed, so the instance outlives any object still
    // using it at exit.
    static auto *handler = new AirconEventHandler;  // never deleted
    return *handler;
}

AirconEventHandler::AirconEventHandler() : AbstractEventHandler(QStringLiteral("airconHandler"))
{
    using H = AirconEventHandler;
    setTable({
        value(SV_AIRCON, &H::m_aircon, &H::airconChanged, "Failed to get air conditioning state"),
        value(SV_AIRCON_SELECTABLE, &H::m_selectable, &H::selectableChanged,
              "Failed to get airconditioning selectable"),
        value(SV_CONDENSATE_LEVEL, &H::m_condensateLevel, &H::condensateLevelChanged,
              "Failed to get condensate water level"),
        value(SV_PILL_AIRCON_AVAILABLE, &H::m_available, &H::availableChanged,
              "Failed to get airconditioning available"),
    });
    refresh(0);
}

void AirconEventHandler::refresh(uint32_t stateval_id)
{
    refreshTable(stateval_id);
}

void AirconEventHandler::setAircon(bool value)
{
    write(SV_AIRCON, value, QT_TRANSLATE_NOOP("AirconEventHandler", "Failed to set air conditioning state"));
}

void AirconEventHandler::setSelectable(bool value)
{
    write(SV_AIRCON_SELECTABLE, value,
          QT_TRANSLATE_NOOP("AirconEventHandler", "Failed to set airconditioning selectable flag"));
}
