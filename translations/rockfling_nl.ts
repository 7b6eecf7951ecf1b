<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Levels</name>
    <message>
        <source>You haven&apos;t completed the first level yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You haven&apos;t completed the second level yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You haven&apos;t completed the third level yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You haven&apos;t completed the fourth level yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You haven&apos;t completed the fifth level yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmSplashTransport_Pelkor</name>
    <message>
        <source>v 2.3 by rockfling.example</source>
        <extracomment>The splash&apos;s version line, 137 pixels at 1x: translate &quot;by&quot; only.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmTransport_Pelkor</name>
    <message>
        <source>left</source>
        <extracomment>A screen reader&apos;s name for the arrow that shows where a vehicle heads.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right</source>
        <extracomment>A screen reader&apos;s name for the arrow that shows where a vehicle heads.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>up</source>
        <extracomment>A screen reader&apos;s name for the arrow that shows where a vehicle heads.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>down</source>
        <extracomment>A screen reader&apos;s name for the arrow that shows where a vehicle heads.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>up-left</source>
        <extracomment>A screen reader&apos;s name for the arrow that shows where a vehicle heads.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>up-right</source>
        <extracomment>A screen reader&apos;s name for the arrow that shows where a vehicle heads.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>down-left</source>
        <extracomment>A screen reader&apos;s name for the arrow that shows where a vehicle heads.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>down-right</source>
        <extracomment>A screen reader&apos;s name for the arrow that shows where a vehicle heads.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Button, 57 x 41 pixels at 1x: one short imperative word.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Button, 57 x 41 pixels at 1x: one short imperative word.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Button that ends the game, 57 x 41 pixels at 1x: one short word.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle 1:</source>
        <extracomment>Title over vehicle 1&apos;s read-out, 73 pixels at 1x in bold; keep the number and the colon.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle 2:</source>
        <extracomment>Title over vehicle 2&apos;s read-out, 73 pixels at 1x in bold; keep the number and the colon.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>Before the level number by the level bar: 40 pixels at 1x in bold, keep the colon. Also names the level bar for a screen reader.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <extracomment>Covers the hit counters while the vehicles are mixed. It has one line of 65 pixels at 1x: keep it short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hits:</source>
        <extracomment>Precedes &quot;3 / 6&quot;, the hits made and the hits to make. Only 32 pixels at 1x in bold, before the count: keep it very short (abbreviate).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you just love to vandalise some Public Transport, but don&apos;t want to get fined?  Well, then Orvo Rockfling is for you. Just click &apos;Start&apos; and aim you Super Rockfling at a vehicle and click to shoot!  It gets harder as you go along...</source>
        <extracomment>The instructions under the play field: two lines of 606 pixels at 1x, nothing more. &apos;Start&apos; is the button&apos;s caption.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmTransport_Vehicles</name>
    <message>
        <source>Transport Vehicles</source>
        <extracomment>Title of the window that holds the vehicles&apos; pictures.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
