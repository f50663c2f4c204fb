// The registry of the language page test: the three handlers the page
// writes, in the program's registry order.
#include "audioeventhandler.h"
#include "eventhandlermanager.h"
#include "languagemenueventhandler.h"
#include "videomenueventhandler.h"

EventHandlerManager &EventHandlerManager::instance()
{
    static const Registry registry = {
        {
            {&handlerInstance<AudioEventHandler>, Presence::Both},
            {&handlerInstance<LanguageMenuEventHandler>, Presence::Both},
            {&handlerInstance<VideoMenuEventHandler>, Presence::Both},
        },
        nullptr,
    };
    static auto *manager = new EventHandlerManager(Configuration::current(), registry);
    return *manager;
}
