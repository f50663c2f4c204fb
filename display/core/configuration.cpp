/*
 * Keeps the seven configurations and the two side tables as constant arrays. select finds an
 * application value by linear search and keeps a pointer to the entry, which current then returns.
 * Each ends the program with a stderr line and exit(1) when it has nothing to return, so callers
 * never see null.
 */
#include "configuration.h"

#include <cstdio>
#include <cstdlib>

#include "client.h"

namespace {

// Names repeat across entries; only the application value tells them apart.
const Configuration CONFIGURATIONS[] = {
    {APPLICATION_INNEN, "Innerscreen", "qrc:/innerscreen.qml", DisplaySide::Inner, false, false},
    {APPLICATION_AUSSEN, "Outerscreen", "qrc:/outerscreen.qml", DisplaySide::Outer, false, false},
    {APPLICATION_STELO, "Innerscreen", "qrc:/stelodisplay.qml", DisplaySide::Inner, false, true},
    {APPLICATION_T73INNEN, "t73-innerscreen", "qrc:/t73innerscreen.qml", DisplaySide::Inner, false, false},
    {APPLICATION_T73AUSSEN, "t73-outerscreen", "qrc:/t73outerscreen.qml", DisplaySide::Outer, false, false},
    {APPLICATION_T73REDAUSSEN, "t73-outerscreen", "qrc:/t73redouterscreen.qml", DisplaySide::Outer, true, false},
    {APPLICATION_T73REDINNEN, "t73-innerscreen", "qrc:/t73redinnerscreen.qml", DisplaySide::Inner, true, false},
};

// Each side's own id is the other side's other id, so one display's active is the other's
// otherActive. Time-outs are 4000 ms outer, 3000 ms inner.
const SideConfiguration OUTER_SIDE = {SV_OUTER_LAST_ACTIVITY, SV_OUTER_FRONTEND_KEEPALIVE, 4000,
                                      SV_OUTER_SERVICE_MENU_ACTIVE, SV_INNER_SERVICE_MENU_ACTIVE};
const SideConfiguration INNER_SIDE = {SV_INNER_LAST_ACTIVITY, SV_INNER_FRONTEND_KEEPALIVE, 3000,
                                      SV_INNER_SERVICE_MENU_ACTIVE, SV_OUTER_SERVICE_MENU_ACTIVE};

// Null until select runs; a later select replaces it.
const Configuration *selected = nullptr;

}  // namespace

const SideConfiguration &Configuration::sideConfiguration() const
{
    return side == DisplaySide::Outer ? OUTER_SIDE : INNER_SIDE;
}

const Configuration *Configuration::find(uint32_t application)
{
    // First match wins; the values in the table are distinct.
    for (const Configuration &configuration : CONFIGURATIONS) {
        if (configuration.application == application)
            return &configuration;
    }
    return nullptr;
}

const Configuration &Configuration::select(uint32_t application)
{
    selected = find(application);
    if (!selected) {
        fprintf(stderr, "unknown application %u\n", application);
        exit(1);
    }
    return *selected;
}

const Configuration &Configuration::current()
{
    if (!selected) {
        fputs("no configuration selected\n", stderr);
        exit(1);
    }
    return *selected;
}
