import QtQuick 2.15
import QtQuick.Controls 2.15

// The privacy statement to accept or refuse before the cabin goes online.
// Operator, officer and link are placeholders until a deployment supplies
// its own (marked so in the text).
Rectangle {
    id: form

    property alias declineButton: declineButton
    property alias acceptButton: acceptButton
    property alias statement: statement

    color: "#444748"

    Text {
        id: captionText
        objectName: "caption"
        x: 30
        y: 10
        height: 50
        verticalAlignment: Text.AlignVCenter
        text: qsTr("Datenschutzvereinbarung")
        color: "#fec900"
        font.family: "Futura Bk BT"
        font.pixelSize: 30
    }

    Rectangle {
        x: 30
        anchors.top: captionText.bottom
        anchors.topMargin: 10
        anchors.bottom: buttons.top
        anchors.bottomMargin: 20
        width: parent.width - 60
        radius: 10
        color: "#ffffff"

        Flickable {
            id: statementArea
            objectName: "statementArea"
            anchors.fill: parent
            anchors.margins: 20
            clip: true
            contentHeight: statement.height
            boundsBehavior: Flickable.StopAtBounds

            ScrollBar.vertical: ScrollBar {
                policy: statementArea.contentHeight > statementArea.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }

            Text {
                id: statement
                objectName: "statement"
                width: statementArea.width - 20
                wrapMode: Text.WordWrap
                textFormat: Text.RichText
                color: "#000000"
                font.family: "Futura Bk BT"
                font.pixelSize: 16
                text: qsTr("<h2>Datenschutzerklärung für die Online-Funktion</h2>"
                           + "<p><i>[Platzhalter: Name und Anschrift des Betreibers werden bei der Auslieferung eingesetzt.]</i></p>"
                           + "<p>Der oben genannte Betreiber erhebt und verwendet für die Online-Funktion dieses Geräts "
                           + "personenbezogene Daten nur im Rahmen der EU-Datenschutz-Grundverordnung (DSGVO) und des "
                           + "Telemediengesetzes (TMG). Die Datenübertragung im Internet kann Sicherheitslücken aufweisen; "
                           + "ein lückenloser Schutz der Daten vor dem Zugriff durch Dritte ist nicht möglich.</p>"
                           + "<h3>Datenschutzbeauftragter</h3>"
                           + "<p><i>[Platzhalter: Firma, Postanschrift und E-Mail-Adresse des Datenschutzbeauftragten "
                           + "werden bei der Auslieferung eingesetzt.]</i></p>"
                           + "<h3>Zugriffsdaten</h3>"
                           + "<p>Der Betreiber protokolliert bei jeder Verbindung:</p>"
                           + "<ul><li>den Zeitpunkt der Verbindung zum Betreiber,</li>"
                           + "<li>das Gerät mit seiner Seriennummer sowie seiner Software- und Gerätekonfiguration,</li>"
                           + "<li>Diagnosedaten zum Status oder Fehlschlagen der Installation von Software-Updates,</li>"
                           + "<li>die gesendete Datenmenge.</li></ul>"
                           + "<p>Diese Daten dienen der Statistik und der Diagnose von Fehlfunktionen. Die Server-Protokolle "
                           + "werden nachträglich nur bei konkreten Anhaltspunkten für eine rechtswidrige Nutzung geprüft. "
                           + "Die eigentliche Verarbeitung betrifft nur Telemetriedaten ohne Personenbezug.</p>"
                           + "<h3>Umgang mit personenbezogenen Daten</h3>"
                           + "<p>Personenbezogene Daten werden nur erhoben, verarbeitet oder genutzt, soweit das Gesetz es "
                           + "erlaubt oder Sie einwilligen. Personenbezogen sind alle Angaben über persönliche oder sachliche "
                           + "Verhältnisse einer bestimmten oder bestimmbaren Person.</p>"
                           + "<h3>Ihre Rechte</h3>"
                           + "<p>Sie haben das Recht auf unentgeltliche Auskunft über die gespeicherten Daten sowie auf "
                           + "Berichtigung, Sperrung oder Löschung dieser Daten, und die Rechte aus den Artikeln 15, 16, 17, "
                           + "18, 20 und 21 DSGVO. Nach Artikel 77 DSGVO können Sie sich bei einer Aufsichtsbehörde "
                           + "beschweren.</p>"
                           + "<p>Liste der Datenschutzbehörden: <a href=\"https://example.invalid/datenschutzbehoerden\">"
                           + "[Platzhalter: Verweis wird bei der Auslieferung eingesetzt]</a></p>")
            }
        }
    }

    Row {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: 30
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        spacing: 20

        ServiceButton {
            id: declineButton
            objectName: "declineButton"
            text: qsTr("Ablehnen")
        }
        ServiceButton {
            id: acceptButton
            objectName: "acceptButton"
            color: "#fec900"
            text: qsTr("Akzeptieren")
        }
    }
}
