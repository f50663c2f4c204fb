<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DateTimeEventHandler</name>
    <message>
        <source>Failed to adjust date day</source>
        <translation>Fehler beim Verstellen des Tages</translation>
    </message>
    <message>
        <source>Failed to adjust date month</source>
        <translation>Fehler beim Verstellen des Monats</translation>
    </message>
    <message>
        <source>Failed to adjust date year</source>
        <translation>Fehler beim Verstellen des Jahres</translation>
    </message>
    <message>
        <source>Failed to adjust date hour</source>
        <translation>Fehler beim Verstellen der Stunde</translation>
    </message>
    <message>
        <source>Failed to adjust date minute</source>
        <translation>Fehler beim Verstellen der Minute</translation>
    </message>
    <message>
        <source>Failed to set timezone</source>
        <translation>Fehler beim Setzen der Zeitzone</translation>
    </message>
    <message>
        <source>Failed to set ntp configuration</source>
        <translation>Fehler beim Setzen der Zeitsynchronisierung über das Netzwerk</translation>
    </message>
    <message>
        <source>Failed to set 12 hour dateformat</source>
        <translation>Fehler beim Setzen des 12-Stunden-Formats</translation>
    </message>
</context>
<context>
    <name>DateTimeMenuForm.ui</name>
    <message>
        <source>Januar</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>Februar</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>März</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Mai</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Juni</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>Juli</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Oktober</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Di</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Mi</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>So</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Datum/Uhrzeit</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Zeitanzeige im 12 Stunden Format</source>
        <translation>Zeitanzeige im 12 Stunden Format</translation>
    </message>
    <message>
        <source>Zeitzone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Region auswählen...</source>
        <translation>Region auswählen...</translation>
    </message>
    <message>
        <source>Datum/Uhrzeit über Netzwerk synchronisieren</source>
        <translation>Datum/Uhrzeit über Netzwerk synchronisieren</translation>
    </message>
</context>
<context>
    <name>MQTTEventHandler</name>
    <message>
        <source>Failed to set mqtt server</source>
        <translation>Fehler beim Setzen des MQTT-Servers</translation>
    </message>
    <message>
        <source>Failed to set mqtt port</source>
        <translation>Fehler beim Setzen des MQTT-Ports</translation>
    </message>
    <message>
        <source>Failed to set mqtt username</source>
        <translation>Fehler beim Setzen des MQTT-Benutzernamens</translation>
    </message>
    <message>
        <source>Failed to set mqtt password</source>
        <translation>Fehler beim Setzen des MQTT-Passworts</translation>
    </message>
    <message>
        <source>Failed to set mqtt topic</source>
        <translation>Fehler beim Setzen des MQTT-Topics</translation>
    </message>
</context>
<context>
    <name>MQTTMenuForm.ui</name>
    <message>
        <source>Nicht verbunden</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Nicht konfiguriert</source>
        <translation>Nicht konfiguriert</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>MQTT</source>
        <translation>MQTT</translation>
    </message>
    <message>
        <source>Verbindungsstatus</source>
        <translation>Verbindungsstatus</translation>
    </message>
    <message>
        <source>Server Einstellungen</source>
        <translation>Server Einstellungen</translation>
    </message>
    <message>
        <source>MQTTS Hostname/IP</source>
        <translation>MQTTS Hostname/IP</translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation>TCP Port</translation>
    </message>
    <message>
        <source>Benutzername</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Topic</translation>
    </message>
</context>
<context>
    <name>PrivacyConsentForm.ui</name>
    <message>
        <source>Datenschutzvereinbarung</source>
        <translation>Datenschutzvereinbarung</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Datenschutzerklärung für die Online-Funktion&lt;/h2&gt;&lt;p&gt;&lt;i&gt;[Platzhalter: Name und Anschrift des Betreibers werden bei der Auslieferung eingesetzt.]&lt;/i&gt;&lt;/p&gt;&lt;p&gt;Der oben genannte Betreiber erhebt und verwendet für die Online-Funktion dieses Geräts personenbezogene Daten nur im Rahmen der EU-Datenschutz-Grundverordnung (DSGVO) und des Telemediengesetzes (TMG). Die Datenübertragung im Internet kann Sicherheitslücken aufweisen; ein lückenloser Schutz der Daten vor dem Zugriff durch Dritte ist nicht möglich.&lt;/p&gt;&lt;h3&gt;Datenschutzbeauftragter&lt;/h3&gt;&lt;p&gt;&lt;i&gt;[Platzhalter: Firma, Postanschrift und E-Mail-Adresse des Datenschutzbeauftragten werden bei der Auslieferung eingesetzt.]&lt;/i&gt;&lt;/p&gt;&lt;h3&gt;Zugriffsdaten&lt;/h3&gt;&lt;p&gt;Der Betreiber protokolliert bei jeder Verbindung:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;den Zeitpunkt der Verbindung zum Betreiber,&lt;/li&gt;&lt;li&gt;das Gerät mit seiner Seriennummer sowie seiner Software- und Gerätekonfiguration,&lt;/li&gt;&lt;li&gt;Diagnosedaten zum Status oder Fehlschlagen der Installation von Software-Updates,&lt;/li&gt;&lt;li&gt;die gesendete Datenmenge.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Diese Daten dienen der Statistik und der Diagnose von Fehlfunktionen. Die Server-Protokolle werden nachträglich nur bei konkreten Anhaltspunkten für eine rechtswidrige Nutzung geprüft. Die eigentliche Verarbeitung betrifft nur Telemetriedaten ohne Personenbezug.&lt;/p&gt;&lt;h3&gt;Umgang mit personenbezogenen Daten&lt;/h3&gt;&lt;p&gt;Personenbezogene Daten werden nur erhoben, verarbeitet oder genutzt, soweit das Gesetz es erlaubt oder Sie einwilligen. Personenbezogen sind alle Angaben über persönliche oder sachliche Verhältnisse einer bestimmten oder bestimmbaren Person.&lt;/p&gt;&lt;h3&gt;Ihre Rechte&lt;/h3&gt;&lt;p&gt;Sie haben das Recht auf unentgeltliche Auskunft über die gespeicherten Daten sowie auf Berichtigung, Sperrung oder Löschung dieser Daten, und die Rechte aus den Artikeln 15, 16, 17, 18, 20 und 21 DSGVO. Nach Artikel 77 DSGVO können Sie sich bei einer Aufsichtsbehörde beschweren.&lt;/p&gt;&lt;p&gt;Liste der Datenschutzbehörden: &lt;a href="https://example.invalid/datenschutzbehoerden"&gt;[Platzhalter: Verweis wird bei der Auslieferung eingesetzt]&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Datenschutzerklärung für die Online-Funktion&lt;/h2&gt;&lt;p&gt;&lt;i&gt;[Platzhalter: Name und Anschrift des Betreibers werden bei der Auslieferung eingesetzt.]&lt;/i&gt;&lt;/p&gt;&lt;p&gt;Der oben genannte Betreiber erhebt und verwendet für die Online-Funktion dieses Geräts personenbezogene Daten nur im Rahmen der EU-Datenschutz-Grundverordnung (DSGVO) und des Telemediengesetzes (TMG). Die Datenübertragung im Internet kann Sicherheitslücken aufweisen; ein lückenloser Schutz der Daten vor dem Zugriff durch Dritte ist nicht möglich.&lt;/p&gt;&lt;h3&gt;Datenschutzbeauftragter&lt;/h3&gt;&lt;p&gt;&lt;i&gt;[Platzhalter: Firma, Postanschrift und E-Mail-Adresse des Datenschutzbeauftragten werden bei der Auslieferung eingesetzt.]&lt;/i&gt;&lt;/p&gt;&lt;h3&gt;Zugriffsdaten&lt;/h3&gt;&lt;p&gt;Der Betreiber protokolliert bei jeder Verbindung:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;den Zeitpunkt der Verbindung zum Betreiber,&lt;/li&gt;&lt;li&gt;das Gerät mit seiner Seriennummer sowie seiner Software- und Gerätekonfiguration,&lt;/li&gt;&lt;li&gt;Diagnosedaten zum Status oder Fehlschlagen der Installation von Software-Updates,&lt;/li&gt;&lt;li&gt;die gesendete Datenmenge.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Diese Daten dienen der Statistik und der Diagnose von Fehlfunktionen. Die Server-Protokolle werden nachträglich nur bei konkreten Anhaltspunkten für eine rechtswidrige Nutzung geprüft. Die eigentliche Verarbeitung betrifft nur Telemetriedaten ohne Personenbezug.&lt;/p&gt;&lt;h3&gt;Umgang mit personenbezogenen Daten&lt;/h3&gt;&lt;p&gt;Personenbezogene Daten werden nur erhoben, verarbeitet oder genutzt, soweit das Gesetz es erlaubt oder Sie einwilligen. Personenbezogen sind alle Angaben über persönliche oder sachliche Verhältnisse einer bestimmten oder bestimmbaren Person.&lt;/p&gt;&lt;h3&gt;Ihre Rechte&lt;/h3&gt;&lt;p&gt;Sie haben das Recht auf unentgeltliche Auskunft über die gespeicherten Daten sowie auf Berichtigung, Sperrung oder Löschung dieser Daten, und die Rechte aus den Artikeln 15, 16, 17, 18, 20 und 21 DSGVO. Nach Artikel 77 DSGVO können Sie sich bei einer Aufsichtsbehörde beschweren.&lt;/p&gt;&lt;p&gt;Liste der Datenschutzbehörden: &lt;a href="https://example.invalid/datenschutzbehoerden"&gt;[Platzhalter: Verweis wird bei der Auslieferung eingesetzt]&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Ablehnen</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Akzeptieren</source>
        <translation>Akzeptieren</translation>
    </message>
</context>
<context>
    <name>WlanMenuEventHandler</name>
    <message>
        <source>Failed to set wlan essid</source>
        <translation>Fehler beim Setzen des WLAN-Namens</translation>
    </message>
    <message>
        <source>Failed to set wlan password</source>
        <translation>Fehler beim Setzen des WLAN-Passworts</translation>
    </message>
    <message>
        <source>Failed to enable ethernet</source>
        <translation>Fehler beim Ein- oder Ausschalten von Ethernet</translation>
    </message>
    <message>
        <source>Failed to start wifi network list refresh</source>
        <translation>Fehler beim Starten der WLAN-Suche</translation>
    </message>
</context>
<context>
    <name>WlanMenuForm.ui</name>
    <message>
        <source>Keine Verbindung</source>
        <translation>Keine Verbindung</translation>
    </message>
    <message>
        <source>Verbunden</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Gesperrt durch Captive Portal</source>
        <translation>Gesperrt durch Captive Portal</translation>
    </message>
    <message>
        <source>Eingeschränkt</source>
        <translation>Eingeschränkt</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Reichweite</source>
        <translation>Reichweite</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>WLAN</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Nicht verfügbar</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Unbekannt</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Trennen</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Verbinden</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Verfügbare WLAN Netzwerke</source>
        <translation>Verfügbare WLAN Netzwerke</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Keine Netzwerke gefunden</source>
        <translation>Keine Netzwerke gefunden</translation>
    </message>
    <message>
        <source>%1 Netzwerke gefunden</source>
        <translation>%1 Netzwerke gefunden</translation>
    </message>
</context>
<context>
    <name>WlanStatusForm.ui</name>
    <message>
        <source>WLAN-Status</source>
        <translation>WLAN-Status</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Signalstärke</source>
        <translation>Signalstärke</translation>
    </message>
    <message>
        <source>Sicherheit</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Unverschlüsselt</source>
        <translation>Unverschlüsselt</translation>
    </message>
    <message>
        <source>Verschlüsselt</source>
        <translation>Verschlüsselt</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Verbinden</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
