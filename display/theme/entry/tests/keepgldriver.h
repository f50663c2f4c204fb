// Mesa's software GL driver is unloaded with the last GL context, before the
// leak report at exit, and the blocks it still holds then look leaked. A
// context made at start loads the driver, which is then kept loaded to the
// end with its references.
#pragma once

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <cstring>
#include <dlfcn.h>
#include <link.h>

inline void keepGlDriverLoaded()
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (context.create() && context.makeCurrent(&surface))
        context.doneCurrent();
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *) {
            if (std::strstr(info->dlpi_name, "_dri.so"))
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
