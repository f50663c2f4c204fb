// The defaults centrald applies to the next session: UV (and red-light)
// programme, audio source, voice guidance, climate, the run-on after the
// session and the outer display's first panel.
#pragma once

#include "abstracteventhandler.h"

class PreselectionEventHandler : public AbstractEventHandler
{
    Q_OBJECT
    // Properties in their order; the signals below keep their own.
    CABIN_PROPERTY_RW(uint, uvPerformance, setUvPerformance, uvPerformanceChanged)
    // The four audio-source flags are views of one mask (stateval 176).
    Q_PROPERTY(bool audioSourceOff READ audioSourceOff WRITE setAudioSourceOff NOTIFY audioSourceOffChanged)
    Q_PROPERTY(bool audioSourceStudio READ audioSourceStudio WRITE setAudioSourceStudio NOTIFY audioSourceStudioChanged)
    Q_PROPERTY(bool audioSourceMp3 READ audioSourceMp3 WRITE setAudioSourceMp3 NOTIFY audioSourceMp3Changed)
    Q_PROPERTY(bool audioSourceBluetooth READ audioSourceBluetooth WRITE setAudioSourceBluetooth
                   NOTIFY audioSourceBluetoothChanged)
    CABIN_PROPERTY_RW(bool, voiceControl, setVoiceControl, voiceControlChanged)
    CABIN_PROPERTY_RW(bool, aircon, setAircon, airconChanged)
    CABIN_PROPERTY_RW(bool, aroma, setAroma, aromaChanged)
    CABIN_PROPERTY_RW(uint, aquaCool, setAquaCool, aquaCoolChanged)
    CABIN_PROPERTY_RW(uint, outdisplayDefaultPanel, setOutdisplayDefaultPanel, outdisplayDefaultPanelChanged)
    Q_PROPERTY(uint DEFAULT_PANEL_UNSPEC MEMBER DEFAULT_PANEL_UNSPEC CONSTANT)
    Q_PROPERTY(uint DEFAULT_PANEL_SUNSHINE MEMBER DEFAULT_PANEL_SUNSHINE CONSTANT)
    Q_PROPERTY(uint DEFAULT_PANEL_SELECT_LIGHT MEMBER DEFAULT_PANEL_SELECT_LIGHT CONSTANT)
    CABIN_PROPERTY_RW(uint, postTanningDuration, setPostTanningDuration, postTanningDurationChanged)
    CABIN_PROPERTY_RW(uint, postTanningFanLevel, setPostTanningFanLevel, postTanningFanLevelChanged)
    CABIN_PROPERTY_RW(bool, posttanCleanHint, setPosttanCleanHint, posttanCleanHintChanged)
#ifdef CABIN_RED_LIGHT
    CABIN_PROPERTY_RW(uint, redPerformance, setRedPerformance, redPerformanceChanged)
#endif

    CABIN_NOTIFY(uint, uvPerformanceChanged, uvPerformance)
    CABIN_NOTIFY(uint, audioSourceOffChanged, audioSource)
    CABIN_NOTIFY(uint, audioSourceStudioChanged, audioSource)
    CABIN_NOTIFY(uint, audioSourceMp3Changed, audioSource)
    CABIN_NOTIFY(uint, audioSourceBluetoothChanged, audioSource)
    CABIN_NOTIFY(bool, voiceControlChanged, voiceControl)
    CABIN_NOTIFY(bool, airconChanged, aircon)
    CABIN_NOTIFY(bool, aromaChanged, aroma)
    CABIN_NOTIFY(uint, aquaCoolChanged, aquaCool)
    CABIN_NOTIFY(bool, posttanCleanHintChanged, posttanCleanHint)
    CABIN_NOTIFY(uint, postTanningDurationChanged, postTanningDuration)
    CABIN_NOTIFY(uint, postTanningFanLevelChanged, postTanningFanLevel)
    CABIN_NOTIFY(uint, outdisplayDefaultPanelChanged, outdisplayDefaultPanel)
#ifdef CABIN_RED_LIGHT
    CABIN_NOTIFY(uint, redPerformanceChanged, redPerformance)
#endif

public:
    static PreselectionEventHandler &instance();
    PreselectionEventHandler();

    void refresh(uint32_t stateval_id) override;

    bool audioSourceOff() const;
    bool audioSourceStudio() const;
    bool audioSourceMp3() const;
    bool audioSourceBluetooth() const;
    // Writing true chooses that source; writing false sends nothing.
    void setAudioSourceOff(bool value);
    void setAudioSourceStudio(bool value);
    void setAudioSourceMp3(bool value);
    void setAudioSourceBluetooth(bool value);

private:
    // One of the four signals of a read of the mask, with part(mask).
    static Output<uint32_t> audioSourceSignal(void (PreselectionEventHandler::*notify)(uint),
                                              uint32_t (*part)(uint32_t));
    void chooseAudioSource(bool chosen, uint32_t mask, const char *failureText);

    uint32_t m_audioSource = 0;
    const uint DEFAULT_PANEL_UNSPEC = 0;
    const uint DEFAULT_PANEL_SUNSHINE = 1;
    const uint DEFAULT_PANEL_SELECT_LIGHT = 2;
};
