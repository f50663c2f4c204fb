<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DekoLightEventHandler</name>
    <message>
        <source>Failed to set decolight color</source>
        <translation>Failed to set decolight color</translation>
    </message>
    <message>
        <source>Failed to set dekolight random state</source>
        <translation>Failed to set dekolight random state</translation>
    </message>
    <message>
        <source>Failed to set dekolight glimora state</source>
        <translation>Failed to set dekolight glimora state</translation>
    </message>
    <message>
        <source>Failed to set dekolight schedule string</source>
        <translation>Failed to set dekolight schedule string</translation>
    </message>
    <message>
        <source>Failed to set decolight status state</source>
        <translation>Failed to set decolight status state</translation>
    </message>
    <message>
        <source>Failed to set dynlight enabled</source>
        <translation>Failed to set dynlight enabled</translation>
    </message>
    <message>
        <source>Failed to set dynlight show no.</source>
        <translation>Failed to set dynlight show no.</translation>
    </message>
    <message>
        <source>Failed to set white deko brightness</source>
        <translation>Failed to set white deko brightness</translation>
    </message>
</context>
<context>
    <name>DaliEventHandler</name>
    <message>
        <source>Failed to send message to dali</source>
        <translation>Failed to send message to dali</translation>
    </message>
    <message>
        <source>Failed to init dali tube</source>
        <translation>Failed to init dali tube</translation>
    </message>
    <message>
        <source>Failed to gm curve to logarithmic</source>
        <translation>Failed to gm curve to logarithmic</translation>
    </message>
    <message>
        <source>Failed to cancel init dali tube</source>
        <translation>Failed to cancel init dali tube</translation>
    </message>
    <message>
        <source>Failed to set dali manual address</source>
        <translation>Failed to set dali manual address</translation>
    </message>
    <message>
        <source>Failed to set dali manual data</source>
        <translation>Failed to set dali manual data</translation>
    </message>
    <message>
        <source>Failed to set dali manual channel data</source>
        <translation>Failed to set dali manual channel data</translation>
    </message>
    <message>
        <source>Failed to set dali manual show channel</source>
        <translation>Failed to set dali manual show channel</translation>
    </message>
    <message>
        <source>Failed to set dali fw channel</source>
        <translation>Failed to set dali fw channel</translation>
    </message>
    <message>
        <source>Failed to set dali test uv</source>
        <translation>Failed to set dali test uv</translation>
    </message>
</context>
</TS>
