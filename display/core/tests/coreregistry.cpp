// The registry of the core's own manager test: the core's handlers in
// their registry order.
#include "configmenueventhandler.h"
#include "eventhandlermanager.h"
#include "languagemenueventhandler.h"
#include "plainactivityfilter.h"

EventHandlerManager &EventHandlerManager::instance()
{
    static const Registry registry = {
        {
            {&handlerInstance<ConfigMenuEventHandler>, Presence::Both},
            {&handlerInstance<LanguageMenuEventHandler>, Presence::Both},
            {&handlerInstance<PlainActivityFilter>, Presence::Both},
        },
        nullptr,
    };
    static auto *manager = new EventHandlerManager(Configuration::current(), registry);
    return *manager;
}
