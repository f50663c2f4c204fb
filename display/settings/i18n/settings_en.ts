<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DateTimeEventHandler</name>
    <message>
        <source>Failed to adjust date day</source>
        <translation>Failed to adjust date day</translation>
    </message>
    <message>
        <source>Failed to adjust date month</source>
        <translation>Failed to adjust date month</translation>
    </message>
    <message>
        <source>Failed to adjust date year</source>
        <translation>Failed to adjust date year</translation>
    </message>
    <message>
        <source>Failed to adjust date hour</source>
        <translation>Failed to adjust date hour</translation>
    </message>
    <message>
        <source>Failed to adjust date minute</source>
        <translation>Failed to adjust date minute</translation>
    </message>
    <message>
        <source>Failed to set timezone</source>
        <translation>Failed to set timezone</translation>
    </message>
    <message>
        <source>Failed to set ntp configuration</source>
        <translation>Failed to set ntp configuration</translation>
    </message>
    <message>
        <source>Failed to set 12 hour dateformat</source>
        <translation>Failed to set 12 hour dateformat</translation>
    </message>
</context>
<context>
    <name>DateTimeMenuForm.ui</name>
    <message>
        <source>Januar</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Februar</source>
        <translation>February</translation>
    </message>
    <message>
        <source>März</source>
        <translation>March</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Mai</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Juni</source>
        <translation>June</translation>
    </message>
    <message>
        <source>Juli</source>
        <translation>July</translation>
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
        <translation>October</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Di</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>Mi</source>
        <translation>We</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Th</translation>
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
        <translation>Su</translation>
    </message>
    <message>
        <source>Datum/Uhrzeit</source>
        <translation>Date/Time</translation>
    </message>
    <message>
        <source>Zeitanzeige im 12 Stunden Format</source>
        <translation>12-hour clock</translation>
    </message>
    <message>
        <source>Zeitzone</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>Region auswählen...</source>
        <translation>Choose region...</translation>
    </message>
    <message>
        <source>Datum/Uhrzeit über Netzwerk synchronisieren</source>
        <translation>Synchronise date/time over the network</translation>
    </message>
</context>
<context>
    <name>MQTTEventHandler</name>
    <message>
        <source>Failed to set mqtt server</source>
        <translation>Failed to set mqtt server</translation>
    </message>
    <message>
        <source>Failed to set mqtt port</source>
        <translation>Failed to set mqtt port</translation>
    </message>
    <message>
        <source>Failed to set mqtt username</source>
        <translation>Failed to set mqtt username</translation>
    </message>
    <message>
        <source>Failed to set mqtt password</source>
        <translation>Failed to set mqtt password</translation>
    </message>
    <message>
        <source>Failed to set mqtt topic</source>
        <translation>Failed to set mqtt topic</translation>
    </message>
</context>
<context>
    <name>MQTTMenuForm.ui</name>
    <message>
        <source>Nicht verbunden</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>Nicht konfiguriert</source>
        <translation>Not configured</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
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
        <translation>Connection status</translation>
    </message>
    <message>
        <source>Server Einstellungen</source>
        <translation>Server settings</translation>
    </message>
    <message>
        <source>MQTTS Hostname/IP</source>
        <translation>MQTTS host name/IP</translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation>TCP port</translation>
    </message>
    <message>
        <source>Benutzername</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Password</translation>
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
        <translation>Privacy agreement</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Datenschutzerklärung für die Online-Funktion&lt;/h2&gt;&lt;p&gt;&lt;i&gt;[Platzhalter: Name und Anschrift des Betreibers werden bei der Auslieferung eingesetzt.]&lt;/i&gt;&lt;/p&gt;&lt;p&gt;Der oben genannte Betreiber erhebt und verwendet für die Online-Funktion dieses Geräts personenbezogene Daten nur im Rahmen der EU-Datenschutz-Grundverordnung (DSGVO) und des Telemediengesetzes (TMG). Die Datenübertragung im Internet kann Sicherheitslücken aufweisen; ein lückenloser Schutz der Daten vor dem Zugriff durch Dritte ist nicht möglich.&lt;/p&gt;&lt;h3&gt;Datenschutzbeauftragter&lt;/h3&gt;&lt;p&gt;&lt;i&gt;[Platzhalter: Firma, Postanschrift und E-Mail-Adresse des Datenschutzbeauftragten werden bei der Auslieferung eingesetzt.]&lt;/i&gt;&lt;/p&gt;&lt;h3&gt;Zugriffsdaten&lt;/h3&gt;&lt;p&gt;Der Betreiber protokolliert bei jeder Verbindung:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;den Zeitpunkt der Verbindung zum Betreiber,&lt;/li&gt;&lt;li&gt;das Gerät mit seiner Seriennummer sowie seiner Software- und Gerätekonfiguration,&lt;/li&gt;&lt;li&gt;Diagnosedaten zum Status oder Fehlschlagen der Installation von Software-Updates,&lt;/li&gt;&lt;li&gt;die gesendete Datenmenge.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Diese Daten dienen der Statistik und der Diagnose von Fehlfunktionen. Die Server-Protokolle werden nachträglich nur bei konkreten Anhaltspunkten für eine rechtswidrige Nutzung geprüft. Die eigentliche Verarbeitung betrifft nur Telemetriedaten ohne Personenbezug.&lt;/p&gt;&lt;h3&gt;Umgang mit personenbezogenen Daten&lt;/h3&gt;&lt;p&gt;Personenbezogene Daten werden nur erhoben, verarbeitet oder genutzt, soweit das Gesetz es erlaubt oder Sie einwilligen. Personenbezogen sind alle Angaben über persönliche oder sachliche Verhältnisse einer bestimmten oder bestimmbaren Person.&lt;/p&gt;&lt;h3&gt;Ihre Rechte&lt;/h3&gt;&lt;p&gt;Sie haben das Recht auf unentgeltliche Auskunft über die gespeicherten Daten sowie auf Berichtigung, Sperrung oder Löschung dieser Daten, und die Rechte aus den Artikeln 15, 16, 17, 18, 20 und 21 DSGVO. Nach Artikel 77 DSGVO können Sie sich bei einer Aufsichtsbehörde beschweren.&lt;/p&gt;&lt;p&gt;Liste der Datenschutzbehörden: &lt;a href="https://example.invalid/datenschutzbehoerden"&gt;[Platzhalter: Verweis wird bei der Auslieferung eingesetzt]&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Privacy statement for the online function&lt;/h2&gt;&lt;p&gt;&lt;i&gt;[Placeholder: the operator's name and address are filled in on delivery.]&lt;/i&gt;&lt;/p&gt;&lt;p&gt;For the online function of this device the operator named above collects and uses personal data only within the EU General Data Protection Regulation (GDPR) and the German Telemedia Act (TMG). Data sent over the internet can have security gaps; complete protection against access by third parties is not possible.&lt;/p&gt;&lt;h3&gt;Data protection officer&lt;/h3&gt;&lt;p&gt;&lt;i&gt;[Placeholder: firm, postal address and e-mail address of the data protection officer are filled in on delivery.]&lt;/i&gt;&lt;/p&gt;&lt;h3&gt;Access data&lt;/h3&gt;&lt;p&gt;With every connection the operator logs:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;the time of the connection to the operator,&lt;/li&gt;&lt;li&gt;the device with its serial number and its software and device configuration,&lt;/li&gt;&lt;li&gt;diagnosis data on the status or failure of software-update installations,&lt;/li&gt;&lt;li&gt;the amount of data sent.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;These data serve statistics and the diagnosis of malfunctions. Server logs are examined afterwards only on concrete signs of unlawful use. The main processing handles only telemetry that is not personal.&lt;/p&gt;&lt;h3&gt;Handling of personal data&lt;/h3&gt;&lt;p&gt;Personal data are collected, processed or used only as far as the law allows or you consent. Personal data are all details about the personal or factual circumstances of an identified or identifiable person.&lt;/p&gt;&lt;h3&gt;Your rights&lt;/h3&gt;&lt;p&gt;You have the right to free information about the stored data and to their correction, blocking or deletion, and the rights under articles 15, 16, 17, 18, 20 and 21 GDPR. Under article 77 GDPR you can complain to a supervisory authority.&lt;/p&gt;&lt;p&gt;List of data protection authorities: &lt;a href="https://example.invalid/datenschutzbehoerden"&gt;[Placeholder: the link is filled in on delivery]&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Ablehnen</source>
        <translation>Decline</translation>
    </message>
    <message>
        <source>Akzeptieren</source>
        <translation>Accept</translation>
    </message>
</context>
<context>
    <name>WlanMenuEventHandler</name>
    <message>
        <source>Failed to set wlan essid</source>
        <translation>Failed to set wlan essid</translation>
    </message>
    <message>
        <source>Failed to set wlan password</source>
        <translation>Failed to set wlan password</translation>
    </message>
    <message>
        <source>Failed to enable ethernet</source>
        <translation>Failed to enable ethernet</translation>
    </message>
    <message>
        <source>Failed to start wifi network list refresh</source>
        <translation>Failed to start wifi network list refresh</translation>
    </message>
</context>
<context>
    <name>WlanMenuForm.ui</name>
    <message>
        <source>Keine Verbindung</source>
        <translation>No connection</translation>
    </message>
    <message>
        <source>Verbunden</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Gesperrt durch Captive Portal</source>
        <translation>Blocked by captive portal</translation>
    </message>
    <message>
        <source>Eingeschränkt</source>
        <translation>Limited</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Reichweite</source>
        <translation>Range</translation>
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
        <translation>Not available</translation>
    </message>
    <message>
        <source>Unbekannt</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Trennen</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Verbinden</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Verfügbare WLAN Netzwerke</source>
        <translation>Available WLAN networks</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Keine Netzwerke gefunden</source>
        <translation>No networks found</translation>
    </message>
    <message>
        <source>%1 Netzwerke gefunden</source>
        <translation>%1 networks found</translation>
    </message>
</context>
<context>
    <name>WlanStatusForm.ui</name>
    <message>
        <source>WLAN-Status</source>
        <translation>WLAN status</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Signalstärke</source>
        <translation>Signal strength</translation>
    </message>
    <message>
        <source>Sicherheit</source>
        <translation>Security</translation>
    </message>
    <message>
        <source>Unverschlüsselt</source>
        <translation>Unencrypted</translation>
    </message>
    <message>
        <source>Verschlüsselt</source>
        <translation>Encrypted</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Verbinden</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
