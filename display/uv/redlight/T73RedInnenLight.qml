import QtQuick 2.15

// Steps of the rings go out as asked, also below 0 and above the maximum:
// centrald keeps its ranges. The face value goes first; a refused face write
// leaves the body write unsent.
T73RedInnenLightForm {
    enum Selection {
        None,
        AntiAging,
        Beauty,
        PainRelief,
        Energizing,
        Slimming,
        Recovery
    }

    readonly property int selection: sunshineHandler.redPerformance

    buttonAntiAging.selected: selection === T73RedInnenLight.Selection.AntiAging
    buttonBeauty.selected: selection === T73RedInnenLight.Selection.Beauty
    buttonPainRelief.selected: selection === T73RedInnenLight.Selection.PainRelief
    buttonEnergizing.selected: selection === T73RedInnenLight.Selection.Energizing
    buttonSlimming.selected: selection === T73RedInnenLight.Selection.Slimming
    buttonRecovery.selected: selection === T73RedInnenLight.Selection.Recovery

    buttonAntiAging.onClicked: sunshineHandler.redPerformance = T73RedInnenLight.Selection.AntiAging
    buttonBeauty.onClicked: sunshineHandler.redPerformance = T73RedInnenLight.Selection.Beauty
    buttonPainRelief.onClicked: sunshineHandler.redPerformance = T73RedInnenLight.Selection.PainRelief
    buttonEnergizing.onClicked: sunshineHandler.redPerformance = T73RedInnenLight.Selection.Energizing
    buttonSlimming.onClicked: sunshineHandler.redPerformance = T73RedInnenLight.Selection.Slimming
    buttonRecovery.onClicked: sunshineHandler.redPerformance = T73RedInnenLight.Selection.Recovery

    warmth.ring.onLevelChanged: {
        sunshineHandler.faceWarmthIntensity = level;
        sunshineHandler.bodyWarmthIntensity = level;
    }
    redlight.ring.onLevelChanged: {
        sunshineHandler.faceRedIntensity = level;
        sunshineHandler.bodyRedIntensity = level;
    }
    headlightSwitch.onOnOffValueChanged: sunshineHandler.redHeadlight = state
}
