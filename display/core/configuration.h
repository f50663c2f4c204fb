// The seven build configurations of the display program and what the display
// side fixes. Each executable selects its configuration once, first thing in
// main; everything else asks for the current one.
#pragma once

#include <cstdint>

enum Application : uint32_t {
    APPLICATION_INNEN = 1,
    APPLICATION_AUSSEN = 2,
    APPLICATION_STELO = 3,
    APPLICATION_T73INNEN = 4,
    APPLICATION_T73AUSSEN = 5,
    APPLICATION_T73REDAUSSEN = 6,
    APPLICATION_T73REDINNEN = 7,
};

enum class DisplaySide { Outer, Inner };

// Stateval ids and the keepalive time-out that belong to one display side.
struct SideConfiguration {
    uint16_t lastActivityId;
    uint16_t keepaliveId;
    uint64_t keepaliveTimeoutMs;
    uint16_t ownServiceMenuId;    // ConfigMenuEventHandler::active
    uint16_t otherServiceMenuId;  // ConfigMenuEventHandler::otherActive
};

struct Configuration {
    uint32_t application;
    const char *applicationName;
    const char *rootDocument;  // url of the root QML document
    DisplaySide side;
    bool redLight;         // red-light members of the UV and preselection handlers
    bool virtualKeyboard;  // QT_IM_MODULE=qtvirtualkeyboard

    const SideConfiguration &sideConfiguration() const;

    // The entry of an application value, or null when there is none.
    static const Configuration *find(uint32_t application);
    // Makes the configuration of application the current one; an unknown
    // value ends the program, since it is a build fault.
    static const Configuration &select(uint32_t application);
    // The selected configuration; ends the program when none was selected.
    static const Configuration &current();
};
