// Locale and message catalogue from centrald's language setting.
#pragma once

// Locale name for a language id: 0 English, 1 German, 2 French, else "C"
// (logged).
const char *locale_for_language(int language);

// Reads the language, sets LANG, LANGUAGE and LC_ALL, applies the locale and
// binds the "centrald" text domain. Failures are logged; start-up goes on.
void locale_setup(void);
