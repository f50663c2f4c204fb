import QtQuick 2.15

// A picture at full height, slid left by `imagePosition` × 868 pixels and
// cut to a rectangle with rounded corners: the picture's layer is
// multiplied with the alpha of a hidden rounded rectangle.
Item {
    id: form

    property string imagePath
    property real imagePosition: 0

    Item {
        id: picture
        anchors.fill: parent
        clip: true
        layer.enabled: true
        visible: false

        Image {
            x: -form.imagePosition * 868
            height: parent.height
            fillMode: Image.PreserveAspectCrop
            source: form.imagePath
        }
    }

    Rectangle {
        id: mask
        anchors.fill: parent
        radius: 10
        layer.enabled: true
        visible: false
    }

    ShaderEffect {
        anchors.fill: parent
        property variant source: picture
        property variant maskSource: mask
        fragmentShader: "
            varying highp vec2 qt_TexCoord0;
            uniform lowp float qt_Opacity;
            uniform lowp sampler2D source;
            uniform lowp sampler2D maskSource;
            void main() {
                gl_FragColor = texture2D(source, qt_TexCoord0) * texture2D(maskSource, qt_TexCoord0).a * qt_Opacity;
            }"
    }
}
