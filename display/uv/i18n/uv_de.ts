<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
</TS>
