<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Play</name>
    <message numerus="yes">
        <source>%1: %2 of %3 hits</source>
        <extracomment>Told to a screen reader after a hit: %1 is the vehicle&apos;s name (&quot;Vehicle 1&quot;), %2 the hits made, %3 the hits to make, which chooses the form.</extracomment>
        <translation>
            <numerusform>%1: %2 of %3 hit</numerusform>
            <numerusform>%1: %2 of %3 hits</numerusform>
        </translation>
    </message>
</context>
</TS>
