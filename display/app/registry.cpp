// The program's handler registry: one row per handler, in the order of
// creation, publication, connectQmlItems and every refresh sweep. A handler
// that sits at another place on the outer and the inner displays has two rows.
#include "airconeventhandler.h"
#include "aireventhandler.h"
#include "aquaeventhandler.h"
#include "aromaeventhandler.h"
#include "audioeventhandler.h"
#include "bluetootheventhandler.h"
#include "coloreventhandler.h"
#include "configmenueventhandler.h"
#include "dalieventhandler.h"
#include "datetimeeventhandler.h"
#include "dekolighteventhandler.h"
#include "eventhandlermanager.h"
#include "languagemenueventhandler.h"
#include "mqtteventhandler.h"
#include "operatinghourseventhandler.h"
#include "plainactivityfilter.h"
#include "preselectioneventhandler.h"
#include "serviceeventhandler.h"
#include "statusmenueventhandler.h"
#include "sunshineeventhandler.h"
#include "tanningeventhandler.h"
#include "videomenueventhandler.h"
#include "videoplaylisteventhandler.h"
#include "wlanmenueventhandler.h"

namespace {

// While centrald cannot be reached the warning modal says so.
void showNoCommunication()
{
    TanningEventHandler::instance().refresh(SV_ERROR_ACTIVE);
}

const Registry REGISTRY = {
    {
        {&handlerInstance<ConfigMenuEventHandler>, Presence::Both},
        {&handlerInstance<StatusMenuEventHandler>, Presence::Both},
        {&handlerInstance<SunshineEventHandler>, Presence::Both},
        {&handlerInstance<AudioEventHandler>, Presence::Both},
        {&handlerInstance<AirconEventHandler>, Presence::Both},
        {&handlerInstance<AirEventHandler>, Presence::Both},
        {&handlerInstance<TanningEventHandler>, Presence::Both},
        {&handlerInstance<DateTimeEventHandler>, Presence::Both},
        {&handlerInstance<DekoLightEventHandler>, Presence::Both},
        {&handlerInstance<OperatingHoursEventHandler>, Presence::Both},
        {&handlerInstance<PreselectionEventHandler>, Presence::Both},
        {&handlerInstance<LanguageMenuEventHandler>, Presence::Both},
        {&handlerInstance<VideoMenuEventHandler>, Presence::Both},
        {&handlerInstance<BluetoothEventHandler>, Presence::Both},
        {&handlerInstance<VideoPlaylistEventHandler>, Presence::OuterOnly},
        {&handlerInstance<ServiceEventHandler>, Presence::Both},
        {&handlerInstance<AquaEventHandler>, Presence::Both},
        {&handlerInstance<AromaEventHandler>, Presence::Both},
        {&handlerInstance<PlainActivityFilter>, Presence::Both},
        {&handlerInstance<WlanMenuEventHandler>, Presence::Both},
        {&handlerInstance<ColorEventHandler>, Presence::Both},
        {&handlerInstance<VideoPlaylistEventHandler>, Presence::InnerOnly},
        {&handlerInstance<MQTTEventHandler>, Presence::Both},
        {&handlerInstance<DaliEventHandler>, Presence::Both},
    },
    &showNoCommunication,
};

}  // namespace

const Registry &EventHandlerManager::registry()
{
    return REGISTRY;
}

EventHandlerManager &EventHandlerManager::instance()
{
    // Never deleted: the refresh thread uses it until the process ends.
    static auto *manager = new EventHandlerManager(Configuration::current(), REGISTRY);
    return *manager;
}
