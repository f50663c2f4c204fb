<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BeautyLevelsForm.ui</name>
    <message>
        <source>Beauty Face</source>
        <translation>Beauty Face</translation>
    </message>
    <message>
        <source>Beauty Body</source>
        <translation>Beauty Body</translation>
    </message>
</context>
<context>
    <name>IntensityChoiceForm.ui</name>
    <message>
        <source>Sensitiv</source>
        <translation>Sensitiv</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Intensiv</source>
        <translation>Intensiv</translation>
    </message>
</context>
<context>
    <name>LightProgrammeChoiceForm.ui</name>
    <message>
        <source>Redlight &amp; Infrared</source>
        <translation>Redlight &amp; Infrared</translation>
    </message>
    <message>
        <source>Beauty Light</source>
        <translation>Beauty Light</translation>
    </message>
    <message>
        <source>Energizing Light</source>
        <translation>Energizing Light</translation>
    </message>
</context>
<context>
    <name>LucimetChoice</name>
    <message>
        <source>Dynamic Sunshine</source>
        <translation>Dynamic Sunshine</translation>
    </message>
    <message>
        <source>Essential Sunshine</source>
        <translation>Essential Sunshine</translation>
    </message>
    <message>
        <source>Controlled Sunshine</source>
        <translation>Controlled Sunshine</translation>
    </message>
    <message>
        <source>Miradel Sunshine</source>
        <translation>Miradel Sunshine</translation>
    </message>
    <message>
        <source>- nicht möglich -</source>
        <translation>- nicht möglich -</translation>
    </message>
</context>
<context>
    <name>LucimetChoiceForm.ui</name>
    <message>
        <source>Lucimet controlled</source>
        <translation>Lucimet controlled</translation>
    </message>
</context>
<context>
    <name>PreselectionEventHandler</name>
    <message>
        <source>Failed to set uv performance preselection</source>
        <translation>Vorauswahl des UV-Programms konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set audio source preselection to off</source>
        <translation>Vorauswahl der Audioquelle konnte nicht auf Aus gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set audio source preselection to studio</source>
        <translation>Vorauswahl der Audioquelle konnte nicht auf Studio gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set audio source preselection to mp3</source>
        <translation>Vorauswahl der Audioquelle konnte nicht auf MP3 gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set audio source preselection to bluetooth</source>
        <translation>Vorauswahl der Audioquelle konnte nicht auf Bluetooth gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set voice control preselection</source>
        <translation>Vorauswahl der Sprachführung konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set aircon preselection</source>
        <translation>Vorauswahl der Klimaanlage konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set aroma preselection</source>
        <translation>Vorauswahl des Aromas konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set aqua cool preselection</source>
        <translation>Vorauswahl von Aqua Cool konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set posttan clean hint</source>
        <translation>Reinigungshinweis konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set post tanning duration</source>
        <translation>Dauer des Lüfternachlaufs konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set post tanning fan level</source>
        <translation>Lüfterstufe des Nachlaufs konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set outdisplay default panel</source>
        <translation>Standard-Panel des Außendisplays konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set red performance preselection</source>
        <translation>Vorauswahl des Rotlicht-Programms konnte nicht gesetzt werden</translation>
    </message>
</context>
<context>
    <name>PreselectionMenuForm.ui</name>
    <message>
        <source>Vorauswahl</source>
        <translation>Vorauswahl</translation>
    </message>
    <message>
        <source>UV</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>Sensitiv</source>
        <translation>Sensitiv</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Intensiv</source>
        <translation>Intensiv</translation>
    </message>
    <message>
        <source>Audioquelle</source>
        <translation>Audioquelle</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voice</translation>
    </message>
    <message>
        <source>Klimaanlage</source>
        <translation>Klimaanlage</translation>
    </message>
    <message>
        <source>Aroma</source>
        <translation>Aroma</translation>
    </message>
    <message>
        <source>Aqua Cool</source>
        <translation>Aqua Cool</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Level 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Level 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>Level 3</translation>
    </message>
    <message>
        <source>Voreinstellung Körperlüfter</source>
        <translation>Voreinstellung Körperlüfter</translation>
    </message>
    <message>
        <source>Voreinstellung Gesichtslüfter</source>
        <translation>Voreinstellung Gesichtslüfter</translation>
    </message>
    <message>
        <source>Voreinstellung Fußlüfter</source>
        <translation>Voreinstellung Fußlüfter</translation>
    </message>
    <message>
        <source>Standard Panel Außendisplay</source>
        <translation>Standard Panel Außendisplay</translation>
    </message>
    <message>
        <source>Sunshine</source>
        <translation>Sunshine</translation>
    </message>
    <message>
        <source>Select / Ravelle</source>
        <translation>Select / Ravelle</translation>
    </message>
    <message>
        <source>Nach der Besonnung</source>
        <translation>Nach der Besonnung</translation>
    </message>
    <message>
        <source>Reinigungshinweis anzeigen</source>
        <translation>Reinigungshinweis anzeigen</translation>
    </message>
    <message>
        <source>Lüfternachlauf</source>
        <translation>Lüfternachlauf</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>[m]</source>
        <translation>[m]</translation>
    </message>
    <message>
        <source>Lüfterstufe</source>
        <translation>Lüfterstufe</translation>
    </message>
</context>
<context>
    <name>SolarAngleControlForm.ui</name>
    <message>
        <source>Sunrise</source>
        <translation>Sunrise</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Sunset</translation>
    </message>
</context>
<context>
    <name>SteloSunshineForm.ui</name>
    <message>
        <source>Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Glimora</source>
        <translation>Glimora</translation>
    </message>
</context>
<context>
    <name>SunBodyColumnForm.ui</name>
    <message>
        <source>Sun Body</source>
        <translation>Sun Body</translation>
    </message>
</context>
<context>
    <name>SunFaceColumnForm.ui</name>
    <message>
        <source>Sun Face</source>
        <translation>Sun Face</translation>
    </message>
</context>
<context>
    <name>SunshineEventHandler</name>
    <message>
        <source>Failed to set uv performance intensity</source>
        <translation>UV-Programm konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set glimora level</source>
        <translation>Stufe des Gesichtsbräuners konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set glimora face level</source>
        <translation>Gesichtsstufe des Gesichtsbräuners konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set face tanning intensity</source>
        <translation>Bräunungsstufe des Gesichts konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set body uv level</source>
        <translation>UV-Stufe des Körpers konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set uv adjustment</source>
        <translation>UV-Anpassung konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set red headlight state</source>
        <translation>Rotlicht-Kopfleuchte konnte nicht geschaltet werden</translation>
    </message>
    <message>
        <source>Failed to set red headlight selectable state</source>
        <translation>Wählbarkeit der Rotlicht-Kopfleuchte konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set red performance</source>
        <translation>Rotlicht-Programm konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set face red intensity</source>
        <translation>Rotlicht-Intensität des Gesichts konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set face warmth intensity</source>
        <translation>Wärme-Intensität des Gesichts konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set body red intensity</source>
        <translation>Rotlicht-Intensität des Körpers konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set body warmth intensity</source>
        <translation>Wärme-Intensität des Körpers konnte nicht gesetzt werden</translation>
    </message>
</context>
<context>
    <name>SunshineForm.ui</name>
    <message>
        <source>Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Glimora</source>
        <translation>Glimora</translation>
    </message>
    <message>
        <source>Sunshine</source>
        <translation>Sunshine</translation>
    </message>
</context>
<context>
    <name>T73RedAussenLightForm.ui</name>
    <message>
        <source>Anti-Aging</source>
        <translation>Anti-Aging</translation>
    </message>
    <message>
        <source>Beauty</source>
        <translation>Beauty</translation>
    </message>
    <message>
        <source>Pain Relief</source>
        <translation>Pain Relief</translation>
    </message>
    <message>
        <source>Energizing</source>
        <translation>Energizing</translation>
    </message>
    <message>
        <source>Slimming</source>
        <translation>Slimming</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Recovery</translation>
    </message>
</context>
<context>
    <name>T73RedEUAussenLightForm.ui</name>
    <message>
        <source>Anti-Aging</source>
        <translation>Anti-Aging</translation>
    </message>
    <message>
        <source>Slimming</source>
        <translation>Slimming</translation>
    </message>
    <message>
        <source>Pain Relief</source>
        <translation>Pain Relief</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Recovery</translation>
    </message>
</context>
<context>
    <name>T73RedInnenLightForm.ui</name>
    <message>
        <source>Anti-Aging</source>
        <translation>Anti-Aging</translation>
    </message>
    <message>
        <source>Beauty</source>
        <translation>Beauty</translation>
    </message>
    <message>
        <source>Pain Relief</source>
        <translation>Pain Relief</translation>
    </message>
    <message>
        <source>Energizing</source>
        <translation>Energizing</translation>
    </message>
    <message>
        <source>Slimming</source>
        <translation>Slimming</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Recovery</translation>
    </message>
    <message>
        <source>Warmth</source>
        <translation>Wärme</translation>
    </message>
    <message>
        <source>Headlight</source>
        <translation>Kopflicht</translation>
    </message>
    <message>
        <source>Redlight</source>
        <translation>Rotlicht</translation>
    </message>
</context>
<context>
    <name>T73SunshineForm.ui</name>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Beauty</source>
        <translation>Beauty</translation>
    </message>
</context>
<context>
    <name>UvLevelMenuForm.ui</name>
    <message>
        <source>Rotlicht</source>
        <translation>Rotlicht</translation>
    </message>
    <message>
        <source>UV</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>Röhren</source>
        <translation>Röhren</translation>
    </message>
    <message>
        <source>Gesichtsbräuner</source>
        <translation>Gesichtsbräuner</translation>
    </message>
    <message>
        <source>Headlight</source>
        <translation>Kopflicht</translation>
    </message>
    <message>
        <source>Maximale Besonnungszeit</source>
        <translation>Maximale Besonnungszeit</translation>
    </message>
    <message>
        <source>[Min.]</source>
        <translation>[Min.]</translation>
    </message>
    <message>
        <source>Sensor Besonnungszeit</source>
        <translation>Sensor Besonnungszeit</translation>
    </message>
    <message>
        <source>Sensor HSI-Validierung</source>
        <translation>Sensor HSI-Validierung</translation>
    </message>
    <message>
        <source>Sensor Demomodus</source>
        <translation>Sensor Demomodus</translation>
    </message>
    <message>
        <source>Sensor RGB-Anzeige</source>
        <translation>Sensor RGB-Anzeige</translation>
    </message>
</context>
<context>
    <name>AussenSunshineForm.ui</name>
    <message>
        <source>Sensitiv</source>
        <translation>Sensitiv</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Intensiv</source>
        <translation>Intensiv</translation>
    </message>
</context>
<context>
    <name>IntensityInfoForm.ui</name>
    <message>
        <source>Direkte Bräune</source>
        <translation>Direkte Bräune</translation>
    </message>
    <message>
        <source>Pigment Aufbau</source>
        <translation>Pigment Aufbau</translation>
    </message>
    <message>
        <source>Hautpflege</source>
        <translation>Hautpflege</translation>
    </message>
</context>
<context>
    <name>SensorModalForm.ui</name>
    <message>
        <source>UV-SENSITIVITY SENSOR</source>
        <translation>UV-EMPFINDLICHKEITSSENSOR</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>SensorStatusModalForm.ui</name>
    <message>
        <source>Lucimet Messung erfolgreich</source>
        <translation>Lucimet Messung erfolgreich</translation>
    </message>
    <message>
        <source>Lucimet Messung fehlgeschlagen</source>
        <translation>Lucimet Messung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Die Lucimet Messung war erfolgreich. Sie haben nun 5 Minuten Zeit, um Ihre Besonnung zu starten. Nach Ablauf der Zeit werden die Lucimet Messdaten verworfen.</source>
        <translation>Die Lucimet Messung war erfolgreich. Sie haben nun 5 Minuten Zeit, um Ihre Besonnung zu starten. Nach Ablauf der Zeit werden die Lucimet Messdaten verworfen.</translation>
    </message>
    <message>
        <source>Die Lucimet Messung konnte nicht durchgeführt werden. Bitte versuchen Sie es erneut</source>
        <translation>Die Lucimet Messung konnte nicht durchgeführt werden. Bitte versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Verwerfen</translation>
    </message>
</context>
<context>
    <name>T73AussenRavelleForm.ui</name>
    <message>
        <source>Stimulates intracellular energy production to build up Collagen, Elastin and Hyaluron. This natural anti aging light reduces wrinkles and improves skin feeling &amp; texture.</source>
        <translation>Stimuliert die zelluläre Energieproduktion zur Bildung von Kollagen, Elastin und Hyaluron. Dieses natürliche Anti-Aging-Licht reduziert Falten und verbessert Hautgefühl und -struktur.</translation>
    </message>
    <message>
        <source>Stimulates cell metabolism and blood circulation. Ensures better performance &amp; faster regeneration and reduces acute &amp; chronic pains of muscles and joints.</source>
        <translation>Stimuliert den Zellstoffwechsel und die Durchblutung. Sorgt für eine bessere Leistungsfähigkeit und schnellere Regeneration und reduziert akute sowie chronische Schmerzen in Muskeln und Gelenken.</translation>
    </message>
    <message>
        <source>UV-free:
Red &amp; Infrared</source>
        <translation>UV-frei:
Rotlicht &amp; Infrarot</translation>
    </message>
</context>
<context>
    <name>T73AussenSelectForm.ui</name>
    <message>
        <source>Variables Lichtspektrum für einen perfekten Teint – ganz ohne Sonnenbrandrisiko. Der Hautsensor misst die individuelle UV-Empfindlichkeit und passt die spektrale Zusammensetzung entsprechend an.</source>
        <translation>Variables Lichtspektrum für einen perfekten Teint – ganz ohne Sonnenbrandrisiko. Der Hautsensor misst die individuelle UV-Empfindlichkeit und passt die spektrale Zusammensetzung entsprechend an.</translation>
    </message>
    <message>
        <source>Pflegeorientiertes Lichtspektrum mit intensivem Rotlichtanteil für ein sichtbar verbessertes Hautbild. Ideal für ein sanftes Bräunungserlebnis mit Beauty-Effekt.</source>
        <translation>Pflegeorientiertes Lichtspektrum mit intensivem Rotlichtanteil für ein sichtbar verbessertes Hautbild. Ideal für ein sanftes Bräunungserlebnis mit Beauty-Effekt.</translation>
    </message>
    <message>
        <source>Stimuliert die zelluläre Energieproduktion zur Bildung von Kollagen, Elastin und Hyaluron. Dieses natürliche Anti-Aging-Licht reduziert Falten und verbessert Hautgefühl und -struktur.</source>
        <translation>Stimuliert die zelluläre Energieproduktion zur Bildung von Kollagen, Elastin und Hyaluron. Dieses natürliche Anti-Aging-Licht reduziert Falten und verbessert Hautgefühl und -struktur.</translation>
    </message>
    <message>
        <source>Stimuliert den Zellstoffwechsel und die Durchblutung. Sorgt für eine bessere Leistungsfähigkeit und schnellere Regeneration und reduziert akute sowie chronische Schmerzen in Muskeln und Gelenken.</source>
        <translation>Stimuliert den Zellstoffwechsel und die Durchblutung. Sorgt für eine bessere Leistungsfähigkeit und schnellere Regeneration und reduziert akute sowie chronische Schmerzen in Muskeln und Gelenken.</translation>
    </message>
    <message>
        <source>Variables Lichtspektrum zur gezielten Bildung neuer Pigmente. Ideal zur Vorbereitung der Haut auf Sonnenurlaube.</source>
        <translation>Variables Lichtspektrum zur gezielten Bildung neuer Pigmente. Ideal zur Vorbereitung der Haut auf Sonnenurlaube.</translation>
    </message>
    <message>
        <source>Speziell abgestimmtes Lichtspektrum zur Bildung von Vitamin D3, auch bekannt als das ‚Sonnenvitamin‘.</source>
        <translation>Speziell abgestimmtes Lichtspektrum zur Bildung von Vitamin D3, auch bekannt als das ‚Sonnenvitamin‘.</translation>
    </message>
    <message>
        <source>Lucimet
Memory</source>
        <translation>Lucimet
Memory</translation>
    </message>
    <message>
        <source>Lucimet
Messung verwerfen</source>
        <translation>Lucimet
Messung verwerfen</translation>
    </message>
</context>
<context>
    <name>T73AussenSlideshowModel</name>
    <message>
        <source>qrc:/icons/t73aussen/mt_hamptons.png</source>
        <translation>qrc:/icons/t73aussen/mt_hamptons.png</translation>
    </message>
    <message>
        <source>qrc:/icons/t73aussen/ot_hamptons.png</source>
        <translation>qrc:/icons/t73aussen/ot_hamptons.png</translation>
    </message>
    <message>
        <source>qrc:/icons/t73aussen/mt_capri.png</source>
        <translation>qrc:/icons/t73aussen/mt_capri.png</translation>
    </message>
    <message>
        <source>qrc:/icons/t73aussen/ot_capri.png</source>
        <translation>qrc:/icons/t73aussen/ot_capri.png</translation>
    </message>
    <message>
        <source>qrc:/icons/t73aussen/mt_bahamas.png</source>
        <translation>qrc:/icons/t73aussen/mt_bahamas.png</translation>
    </message>
    <message>
        <source>qrc:/icons/t73aussen/ot_bahamas.png</source>
        <translation>qrc:/icons/t73aussen/ot_bahamas.png</translation>
    </message>
    <message>
        <source>qrc:/icons/t73aussen/mt_monaco.png</source>
        <translation>qrc:/icons/t73aussen/mt_monaco.png</translation>
    </message>
    <message>
        <source>qrc:/icons/t73aussen/ot_monaco.png</source>
        <translation>qrc:/icons/t73aussen/ot_monaco.png</translation>
    </message>
    <message>
        <source>qrc:/icons/t73aussen/mt_ibiza.png</source>
        <translation>qrc:/icons/t73aussen/mt_ibiza.png</translation>
    </message>
    <message>
        <source>qrc:/icons/t73aussen/ot_ibiza.png</source>
        <translation>qrc:/icons/t73aussen/ot_ibiza.png</translation>
    </message>
    <message>
        <source>qrc:/icons/t73aussen/mt_hawaii.png</source>
        <translation>qrc:/icons/t73aussen/mt_hawaii.png</translation>
    </message>
    <message>
        <source>qrc:/icons/t73aussen/ot_hawaii.png</source>
        <translation>qrc:/icons/t73aussen/ot_hawaii.png</translation>
    </message>
    <message>
        <source>qrc:/icons/t73aussen/mt_sylt.png</source>
        <translation>qrc:/icons/t73aussen/mt_sylt.png</translation>
    </message>
    <message>
        <source>qrc:/icons/t73aussen/ot_sylt.png</source>
        <translation>qrc:/icons/t73aussen/ot_sylt.png</translation>
    </message>
    <message>
        <source>qrc:/icons/t73aussen/mt_santorini.png</source>
        <translation>qrc:/icons/t73aussen/mt_santorini.png</translation>
    </message>
    <message>
        <source>qrc:/icons/t73aussen/ot_santorini.png</source>
        <translation>qrc:/icons/t73aussen/ot_santorini.png</translation>
    </message>
    <message>
        <source>qrc:/icons/t73aussen/mt_en_maldives.png</source>
        <translation>qrc:/icons/t73aussen/mt_en_maldives.png</translation>
    </message>
    <message>
        <source>qrc:/icons/t73aussen/ot_malediven.png</source>
        <translation>qrc:/icons/t73aussen/ot_malediven.png</translation>
    </message>
</context>
<context>
    <name>T73AussenSunshineForm.ui</name>
    <message>
        <source>Sensitiv</source>
        <translation>Sensitiv</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Intensiv</source>
        <translation>Intensiv</translation>
    </message>
</context>
<context>
    <name>WheelInfoBoxForm.ui</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
</context>
</TS>
