<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>InnenGeneralForm.ui</name>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Air</translation>
    </message>
    <message>
        <source>Sunshine</source>
        <translation>Sunshine</translation>
    </message>
</context>
<context>
    <name>InnerscreenMainForm.ui</name>
    <message>
        <source>Sunshine</source>
        <translation>Sunshine</translation>
    </message>
    <message>
        <source>Lüftung</source>
        <translation>Ventilation</translation>
    </message>
    <message>
        <source>Komfort</source>
        <translation>Comfort</translation>
    </message>
    <message>
        <source>Musik</source>
        <translation>Music</translation>
    </message>
</context>
<context>
    <name>OuterscreenMainForm.ui</name>
    <message>
        <source>Sun</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voice</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>Climate</translation>
    </message>
    <message>
        <source>Lüftung</source>
        <translation>Ventilation</translation>
    </message>
    <message>
        <source>Aroma</source>
        <translation>Aroma</translation>
    </message>
    <message>
        <source>Aqua Cool</source>
        <translation>Aqua Cool</translation>
    </message>
</context>
<context>
    <name>SteloGeneralForm.ui</name>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Sensitiv</source>
        <translation>Sensitive</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Intensiv</source>
        <translation>Intensive</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Air</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
</context>
<context>
    <name>StelodisplayMainForm.ui</name>
    <message>
        <source>Sunshine</source>
        <translation>Sunshine</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>Air/Aroma</source>
        <translation>Air/Aroma</translation>
    </message>
</context>
<context>
    <name>T73General</name>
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
        <translation>- not possible -</translation>
    </message>
</context>
<context>
    <name>T73GeneralForm.ui</name>
    <message>
        <source>Lucimet controlled</source>
        <translation>Lucimet controlled</translation>
    </message>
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
    <message>
        <source>Sun Face</source>
        <translation>Sun Face</translation>
    </message>
    <message>
        <source>Beauty Face</source>
        <translation>Beauty Face</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Spray</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Air</translation>
    </message>
    <message>
        <source>Beauty Body</source>
        <translation>Beauty Body</translation>
    </message>
</context>
<context>
    <name>T73InnerscreenMainForm.ui</name>
    <message>
        <source>Sun</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Air</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Ravelle</source>
        <translation>Ravelle</translation>
    </message>
    <message>
        <source>Comfort</source>
        <translation>Comfort</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Music</translation>
    </message>
</context>
<context>
    <name>T73OuterscreenMainForm.ui</name>
    <message>
        <source>Sun</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Air</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Ravelle</source>
        <translation>Ravelle</translation>
    </message>
    <message>
        <source>Musik</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voice</translation>
    </message>
    <message>
        <source>Aqua Cool</source>
        <translation>Aqua Cool</translation>
    </message>
</context>
<context>
    <name>T73RedInnerscreenMainForm.ui</name>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Air</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Music</translation>
    </message>
</context>
<context>
    <name>T73RedOuterscreenMainForm.ui</name>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Air</translation>
    </message>
    <message>
        <source>Musik</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voice</translation>
    </message>
</context>
</TS>
