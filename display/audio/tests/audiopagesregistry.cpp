// The registry of the audio pages test: the handlers the pages and the
// keyboard read, in the program's registry order.
#include "audioeventhandler.h"
#include "eventhandlermanager.h"
#include "languagemenueventhandler.h"
#include "wlanmenueventhandler.h"

EventHandlerManager &EventHandlerManager::instance()
{
    static const Registry registry = {
        {
            {&handlerInstance<AudioEventHandler>, Presence::Both},
            {&handlerInstance<LanguageMenuEventHandler>, Presence::Both},
            {&handlerInstance<WlanMenuEventHandler>, Presence::Both},
        },
        nullptr,
    };
    static auto *manager = new EventHandlerManager(Configuration::current(), registry);
    return *manager;
}
