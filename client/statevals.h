// Ids of centrald's statevals and state actions, generated from the one
// catalogue in statevals.def, which the daemon stand-in serves as well.
#pragma once

#include <cstdint>

enum StatevalType : uint8_t {
    SV_TYPE_BOOL,
    SV_TYPE_INT,
    SV_TYPE_LONG,
    SV_TYPE_FLOAT,
    SV_TYPE_STRING,
    SV_TYPE_BUFFER,
    SV_TYPE_ACTION,
    SV_TYPE_KEEPALIVE,
};

enum StatevalId : uint16_t {
#define SV(id, name, type, default_value) name = id,
#include "statevals.def"
#undef SV
};

struct StatevalInfo {
    uint16_t id;
    const char *name;
    StatevalType type;
    const char *default_value;  // text form; buffers as escaped text, actions ""
};

extern const StatevalInfo STATEVAL_CATALOGUE[];
extern const int STATEVAL_CATALOGUE_SIZE;

// The entry of an id, or null when the catalogue does not know it.
const StatevalInfo *stateval_info(uint16_t id);
