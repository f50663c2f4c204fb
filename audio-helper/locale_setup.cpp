/*
 * Turns centrald's language setting into the process locale and gettext catalogue. locale_setup
 * fetches the language id through the client, maps it with locale_for_language, exports the name
 * through environment variables, and applies it with setlocale(LC_ALL, ""), which reads those
 * variables. It then binds and selects the text domain in the catalogue directory. Last, it logs a
 * translated probe string so the log shows whether translation works.
 */
#include "locale_setup.h"

#include <libintl.h>
#include <syslog.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>

#include "client.h"

#ifndef AUDIO_LOCALE_DIR
#define AUDIO_LOCALE_DIR "/usr/share/locale"
#endif

namespace {

const char TEXT_DOMAIN[] = "centrald";

// Tests run the helper against the catalogues of the build tree.
const char *catalogue_dir(void)
{
    // An empty variable counts as unset and falls back to the build-time directory.
    const char *dir = getenv("CENTRALD_AUDIO_LOCALEDIR");
    return dir != nullptr && dir[0] != '\0' ? dir : AUDIO_LOCALE_DIR;
}

}  // namespace

const char *locale_for_language(int language)
{
    static const char *const names[] = {"en_US.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"};
    // The check is made on the signed value, so ids of 3 or more, or ids that turned negative when
    // cast from uint32_t, all get "C".
    if (language >= 0 && language < static_cast<int>(sizeof(names) / sizeof(names[0])))
        return names[language];
    syslog(LOG_ERR, "Unsupported language id %d", language);
    return "C";
}

void locale_setup(void)
{
    // If client_get_int leaves this unwritten, language 0 (English) is used.
    uint32_t language = 0;
    client_get_int(SV_LANGUAGE, &language);
    const char *name = locale_for_language(static_cast<int>(language));
    setenv("LANG", name, 1);
    setenv("LANGUAGE", name, 1);
    setenv("LC_ALL", name, 1);
    // errno is cleared first because setlocale need not set it on failure; in that case the
    // message falls back to fixed text.
    errno = 0;
    if (setlocale(LC_ALL, "") == nullptr)
        syslog(LOG_ERR, "Failed to set locale on language configuration: %s",
               errno != 0 ? strerror(errno) : "locale not available");

    const char *bound = bindtextdomain(TEXT_DOMAIN, catalogue_dir());
    if (bound == nullptr) {
        syslog(LOG_ERR, "failed to bindtextdomain(): %s", strerror(errno));
    } else {
        syslog(LOG_INFO, "set mo path to: %s", bound);
        const char *selected = textdomain(TEXT_DOMAIN);
        if (selected == nullptr)
            syslog(LOG_ERR, "Failed to set textdomain(): %s", strerror(errno));
        else
            syslog(LOG_INFO, "selected textdomain is %s", selected);
    }
    syslog(LOG_INFO, "%s", gettext("If you can read this gettext language is unspecified!!!"));
}
