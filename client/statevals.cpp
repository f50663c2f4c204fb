/*
 * Builds the catalogue by expanding each SV line of statevals.def into a StatevalInfo, and finds
 * entries by binary search, which works only while statevals.def lists ids in ascending order.
 */
#include "statevals.h"

const StatevalInfo STATEVAL_CATALOGUE[] = {
#define SV(id, name, type, default_value) {id, #name, type, default_value},
#include "statevals.def"
#undef SV
};

const int STATEVAL_CATALOGUE_SIZE = sizeof(STATEVAL_CATALOGUE) / sizeof(STATEVAL_CATALOGUE[0]);

const StatevalInfo *stateval_info(uint16_t id)
{
    // The catalogue is ordered by id.
    int low = 0, high = STATEVAL_CATALOGUE_SIZE - 1;
    while (low <= high) {
        int mid = (low + high) / 2;
        if (STATEVAL_CATALOGUE[mid].id == id)
            return &STATEVAL_CATALOGUE[mid];
        if (STATEVAL_CATALOGUE[mid].id < id)
            low = mid + 1;
        else
            high = mid - 1;
    }
    return nullptr;
}
