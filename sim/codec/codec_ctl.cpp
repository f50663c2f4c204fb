// Stand-in for the audio codec's mixer controls: an ALSA external control
// plug-in with the six controls the audio helper drives. Every value written
// is appended to a record file as "NAME=V0,V1" so tests can see it.
//
//   ctl_type.codecsim { lib "PATH/libasound_module_ctl_codecsim.so" }
//   ctl.NAME { type codecsim record "FILE" db true }
//
// With db false the volume controls offer no dB range (raw values only).
#include <alsa/asoundlib.h>
#include <alsa/control_external.h>
#include <alsa/sound/tlv.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// One mixer control: switches are booleans with max 1, volumes integers from 0 to max, and count
// is the number of channels, at most 2 as Codec::values holds.
struct Control {
    const char *name;
    bool is_switch;
    unsigned count;
    long max;
    int db_min;   // hundredths of a dB at value 0
    int db_step;  // hundredths of a dB per step
};

const Control CONTROLS[] = {
    {"Left PGA Mixer Line2L Capture Switch", true, 1, 1, 0, 0},
    {"Right PGA Mixer Line2R Capture Switch", true, 1, 1, 0, 0},
    {"Left HP Mixer PGAL Bypass Playback Switch", true, 1, 1, 0, 0},
    {"Right HP Mixer PGAR Bypass Playback Switch", true, 1, 1, 0, 0},
    {"PGA Capture Volume", false, 2, 119, 0, 50},                 // 0 to +59.5 dB
    {"HP PGA Bypass Playback Volume", false, 2, 118, -5900, 50},  // -59 to 0 dB
};
// The keys codec_find_elem hands out are indexes into CONTROLS.
const int CONTROL_COUNT = sizeof(CONTROLS) / sizeof(CONTROLS[0]);

// private_data of ext points back to this Codec; values start at zero because the plug-in
// allocates with calloc, and record stays null when no record file is configured.
struct Codec {
    snd_ctl_ext_t ext;
    char *record;
    bool db;
    long values[CONTROL_COUNT][2];
};

Codec *codec_of(snd_ctl_ext_t *ext)
{
    return static_cast<Codec *>(ext->private_data);
}

// The record path comes from strdup and the Codec from calloc, so free releases both; the same
// call cleans up when creation fails.
void codec_close(snd_ctl_ext_t *ext)
{
    Codec *codec = codec_of(ext);
    free(codec->record);
    free(codec);
}

int codec_elem_count(snd_ctl_ext_t *)
{
    return CONTROL_COUNT;
}

int codec_elem_list(snd_ctl_ext_t *, unsigned offset, snd_ctl_elem_id_t *id)
{
    snd_ctl_elem_id_set_interface(id, SND_CTL_ELEM_IFACE_MIXER);
    snd_ctl_elem_id_set_name(id, CONTROLS[offset].name);
    return 0;
}

// Matches by name only; the key returned is the table index every other callback uses for CONTROLS
// and values.
snd_ctl_ext_key_t codec_find_elem(snd_ctl_ext_t *, const snd_ctl_elem_id_t *id)
{
    const char *name = snd_ctl_elem_id_get_name(id);
    for (int i = 0; i < CONTROL_COUNT; ++i) {
        if (strcmp(name, CONTROLS[i].name) == 0)
            return static_cast<snd_ctl_ext_key_t>(i);
    }
    return SND_CTL_EXT_KEY_NOT_FOUND;
}

int codec_get_attribute(snd_ctl_ext_t *ext, snd_ctl_ext_key_t key, int *type, unsigned *access, unsigned *count)
{
    const Control &control = CONTROLS[key];
    *type = control.is_switch ? SND_CTL_ELEM_TYPE_BOOLEAN : SND_CTL_ELEM_TYPE_INTEGER;
    *access = SND_CTL_EXT_ACCESS_READWRITE;
    // TLV access is added only for volumes and only with db on, so codec_tlv is reached only for
    // controls that have a dB scale.
    if (!control.is_switch && codec_of(ext)->db)
        *access |= SND_CTL_EXT_ACCESS_TLV_READ | SND_CTL_EXT_ACCESS_TLV_CALLBACK;
    *count = control.count;
    return 0;
}

// Any whole step from 0 to the control's max is allowed, for example 0 to 118 for the headphone
// bypass volume.
int codec_get_integer_info(snd_ctl_ext_t *, snd_ctl_ext_key_t key, long *min, long *max, long *step)
{
    *min = 0;
    *max = CONTROLS[key].max;
    *step = 1;
    return 0;
}

int codec_read_integer(snd_ctl_ext_t *ext, snd_ctl_ext_key_t key, long *value)
{
    for (unsigned i = 0; i < CONTROLS[key].count; ++i)
        value[i] = codec_of(ext)->values[key][i];
    return 0;
}

int codec_write_integer(snd_ctl_ext_t *ext, snd_ctl_ext_key_t key, long *value)
{
    Codec *codec = codec_of(ext);
    const Control &control = CONTROLS[key];
    bool changed = false;
    // Every channel is stored, and changed becomes true if any channel differed; the result is
    // then 1, and 0 when all matched.
    for (unsigned i = 0; i < control.count; ++i) {
        changed = changed || codec->values[key][i] != value[i];
        codec->values[key][i] = value[i];
    }
    if (codec->record != nullptr) {
        // The file is opened for appending and closed on each write, so each line, such as "PGA
        // Capture Volume=80,80", is written out when the call returns; a failed open skips the
        // record but not the write.
        FILE *record = fopen(codec->record, "a");
        if (record != nullptr) {
            fprintf(record, "%s=%ld", control.name, value[0]);
            for (unsigned i = 1; i < control.count; ++i)
                fprintf(record, ",%ld", value[i]);
            fputc('\n', record);
            fclose(record);
        }
    }
    return changed ? 1 : 0;
}

// There is never a pending event; poll_fd is -1, so there is nothing to wait on.
int codec_read_event(snd_ctl_ext_t *, snd_ctl_elem_id_t *, unsigned *)
{
    return -EAGAIN;
}

int codec_tlv(snd_ctl_ext_t *, snd_ctl_ext_key_t key, int op_flag, unsigned, unsigned *tlv, unsigned tlv_size)
{
    if (op_flag != 0 || tlv_size < 4 * sizeof(unsigned))
        return -ENXIO;
    tlv[SNDRV_CTL_TLVO_TYPE] = SNDRV_CTL_TLVT_DB_SCALE;
    tlv[SNDRV_CTL_TLVO_LEN] = 2 * sizeof(unsigned);
    tlv[SNDRV_CTL_TLVO_DB_SCALE_MIN] = static_cast<unsigned>(CONTROLS[key].db_min);
    tlv[SNDRV_CTL_TLVO_DB_SCALE_MUTE_AND_STEP] = static_cast<unsigned>(CONTROLS[key].db_step);
    return 0;
}

// The callback table is filled once at load; members left unset stay null.
const snd_ctl_ext_callback_t CALLBACKS = [] {
    snd_ctl_ext_callback_t callbacks = {};
    callbacks.close = codec_close;
    callbacks.elem_count = codec_elem_count;
    callbacks.elem_list = codec_elem_list;
    callbacks.find_elem = codec_find_elem;
    callbacks.get_attribute = codec_get_attribute;
    callbacks.get_integer_info = codec_get_integer_info;
    callbacks.read_integer = codec_read_integer;
    callbacks.write_integer = codec_write_integer;
    callbacks.read_event = codec_read_event;
    return callbacks;
}();

}  // namespace

extern "C" {

SND_CTL_PLUGIN_DEFINE_FUNC(codecsim)
{
    (void)root;
    const char *record = nullptr;
    int db = 1;
    snd_config_iterator_t i;
    snd_config_iterator_t next;
    snd_config_for_each(i, next, conf) {
        snd_config_t *entry = snd_config_iterator_entry(i);
        const char *id;
        if (snd_config_get_id(entry, &id) < 0)
            continue;
        // comment, type and hint are general configuration keys and are skipped; any other unknown
        // key fails the open with -EINVAL.
        if (strcmp(id, "comment") == 0 || strcmp(id, "type") == 0 || strcmp(id, "hint") == 0)
            continue;
        if (strcmp(id, "record") == 0) {
            if (snd_config_get_string(entry, &record) < 0)
                return -EINVAL;
            continue;
        }
        if (strcmp(id, "db") == 0) {
            db = snd_config_get_bool(entry);
            if (db < 0)
                return -EINVAL;
            continue;
        }
        SNDERR("Unknown field %s", id);
        return -EINVAL;
    }

    Codec *codec = static_cast<Codec *>(calloc(1, sizeof(Codec)));
    if (codec == nullptr)
        return -ENOMEM;
    // The path is duplicated because the string belongs to the configuration tree.
    codec->record = record != nullptr ? strdup(record) : nullptr;
    codec->db = db != 0;
    snd_ctl_ext_t *ext = &codec->ext;
    ext->version = SND_CTL_EXT_VERSION;
    ext->card_idx = 0;
    // Each strncpy leaves the last byte alone, which calloc already zeroed, so every name is
    // terminated.
    strncpy(ext->id, "codecsim", sizeof(ext->id) - 1);
    strncpy(ext->driver, "codecsim", sizeof(ext->driver) - 1);
    strncpy(ext->name, "Codec stand-in", sizeof(ext->name) - 1);
    strncpy(ext->longname, "Audio codec stand-in", sizeof(ext->longname) - 1);
    strncpy(ext->mixername, "Codec stand-in", sizeof(ext->mixername) - 1);
    ext->poll_fd = -1;
    ext->callback = &CALLBACKS;
    ext->private_data = codec;
    ext->tlv.c = codec_tlv;
    // On failure the Codec is freed through codec_close; on success it lives until ALSA calls
    // close.
    int error = snd_ctl_ext_create(ext, name, mode);
    if (error < 0) {
        codec_close(ext);
        return error;
    }
    *handlep = ext->handle;
    return 0;
}

SND_CTL_PLUGIN_SYMBOL(codecsim)

}  // extern "C"
