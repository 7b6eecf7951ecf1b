<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: rockfling [--help | --version] [Qt&apos;s options]
Rockfling: click the trams and trains that wander over the window.

  -h, --help     print this help and exit
      --version  print the program&apos;s name and version and exit

Without options the game starts; it is played with the mouse and takes no
arguments. The options every Qt program takes are taken here too, among
them -platform NAME, -style NAME, -reverse, -session ID, -display DISPLAY
and -qwindowgeometry GEOMETRY; anything else is refused.
</source>
        <extracomment>The answer to --help. Keep the option names, the program&apos;s name and the layout (lines of at most 80 columns, the options&apos; column). Line 2 is the line under the name in the desktop entry.</extracomment>
        <translation>Použití: rockfling [--help | --version] [volby Qt]
Rockfling: klikejte na tramvaje a vlaky, které bloudí po okně.

  -h, --help     vypíše tuto nápovědu a skončí
      --version  vypíše název a verzi programu a skončí

Bez voleb se spustí hra; hraje se myší a nepřijímá žádné argumenty.
Přijímá také volby, které přijímá každý program Qt, mezi nimi
-platform NÁZEV, -style NÁZEV, -reverse, -session ID, -display DISPLEJ
a -qwindowgeometry GEOMETRIE; cokoli jiného odmítne.
</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos; (try --help)</source>
        <extracomment>Refuses a command-line option: %1 is the program&apos;s name, %2 the option.</extracomment>
        <translation>%1: neznámá volba „%2“ (zkuste --help)</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos; (try --help)</source>
        <extracomment>Refuses a command-line argument: %1 is the program&apos;s name, %2 the argument.</extracomment>
        <translation>%1: neočekávaný argument „%2“ (zkuste --help)</translation>
    </message>
    <message>
        <source>%1: no display could be opened</source>
        <extracomment>The game could not open its window: no display (no X server, no Wayland compositor). %1 is the program&apos;s name.</extracomment>
        <translation>%1: nelze otevřít žádný displej</translation>
    </message>
    <message>
        <source>%1: no display could be opened (%2)</source>
        <extracomment>As &quot;no display could be opened&quot;, with Qt&apos;s reason as %2, in English as Qt wrote it (keep it in brackets or after a colon). %1 is the program&apos;s name.</extracomment>
        <translation>%1: nelze otevřít žádný displej (%2)</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>You haven&apos;t completed the first level yet.</source>
        <extracomment>Message box when the level bar is moved to level 2 before it is open.</extracomment>
        <translation>Ještě jste nedokončili první kolo.</translation>
    </message>
    <message>
        <source>You haven&apos;t completed the second level yet.</source>
        <extracomment>Message box when the level bar is moved to level 3 before it is open.</extracomment>
        <translation>Ještě jste nedokončili druhé kolo.</translation>
    </message>
    <message>
        <source>You haven&apos;t completed the third level yet.</source>
        <extracomment>Message box when the level bar is moved to level 4 before it is open.</extracomment>
        <translation>Ještě jste nedokončili třetí kolo.</translation>
    </message>
    <message>
        <source>You haven&apos;t completed the fourth level yet.</source>
        <extracomment>Message box when the level bar is moved to level 5 before it is open.</extracomment>
        <translation>Ještě jste nedokončili čtvrté kolo.</translation>
    </message>
    <message>
        <source>You haven&apos;t completed the fifth level yet.</source>
        <extracomment>Message box when the level bar is moved to level 6 before it is open.</extracomment>
        <translation>Ještě jste nedokončili páté kolo.</translation>
    </message>
</context>
<context>
    <name>Play</name>
    <message>
        <source>You did it! Advance to the next level.</source>
        <extracomment>Message box after a completed level.</extracomment>
        <translation>Dokázali jste to! Postupte do dalšího kola.</translation>
    </message>
    <message>
        <source>You&apos;ve successfully completed Orvo Rockfling. Congratulations!</source>
        <extracomment>Message box after the last level. Orvo Rockfling is the game&apos;s full name, as in the instructions under the play field.</extracomment>
        <translation>Dohráli jste Orvo Rockfling. Gratulujeme!</translation>
    </message>
    <message>
        <source>Level %1</source>
        <extracomment>Told to a screen reader: the level the game chose. %1 is its number.</extracomment>
        <translation>Kolo %1</translation>
    </message>
    <message>
        <source>Ready</source>
        <extracomment>Told to a screen reader when Start can be pressed again.</extracomment>
        <translation>Připraveno</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %3 hits</source>
        <extracomment>Told to a screen reader after a hit: %1 is the vehicle&apos;s name (&quot;Vehicle 1&quot;), %2 the hits made, %3 the hits to make, which chooses the form.</extracomment>
        <translation>
            <numerusform>%1: %2 z %3 zásahu</numerusform>
            <numerusform>%1: %2 z %3 zásahů</numerusform>
            <numerusform>%1: %2 z %3 zásahů</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 leaves play</source>
        <extracomment>Told to a screen reader: %1 is the vehicle&apos;s name (&quot;Vehicle 1&quot;).</extracomment>
        <translation>%1 opouští hru</translation>
    </message>
    <message>
        <source>%1 in play</source>
        <extracomment>Told to a screen reader: %1 is the vehicle&apos;s name (&quot;Vehicle 1&quot;).</extracomment>
        <translation>%1 ve hře</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>frmSplashTransport_Pelkor</name>
    <message>
        <source>v 2.3 by rockfling.example</source>
        <extracomment>The splash&apos;s credit line: the window shows 127 pixels of it at 1x. Translate &quot;by&quot; only; where it does not fit, write &quot;v2.3&quot; or a dash.</extracomment>
        <translation>v2.3 od rockfling.example</translation>
    </message>
</context>
<context>
    <name>frmTransport_Pelkor</name>
    <message>
        <source>left</source>
        <extracomment>A screen reader&apos;s name for the arrow that shows where a vehicle heads.</extracomment>
        <translation>vlevo</translation>
    </message>
    <message>
        <source>right</source>
        <extracomment>A screen reader&apos;s name for the arrow that shows where a vehicle heads.</extracomment>
        <translation>vpravo</translation>
    </message>
    <message>
        <source>up</source>
        <extracomment>A screen reader&apos;s name for the arrow that shows where a vehicle heads.</extracomment>
        <translation>nahoru</translation>
    </message>
    <message>
        <source>down</source>
        <extracomment>A screen reader&apos;s name for the arrow that shows where a vehicle heads.</extracomment>
        <translation>dolů</translation>
    </message>
    <message>
        <source>up-left</source>
        <extracomment>A screen reader&apos;s name for the arrow that shows where a vehicle heads.</extracomment>
        <translation>nahoru vlevo</translation>
    </message>
    <message>
        <source>up-right</source>
        <extracomment>A screen reader&apos;s name for the arrow that shows where a vehicle heads.</extracomment>
        <translation>nahoru vpravo</translation>
    </message>
    <message>
        <source>down-left</source>
        <extracomment>A screen reader&apos;s name for the arrow that shows where a vehicle heads.</extracomment>
        <translation>dolů vlevo</translation>
    </message>
    <message>
        <source>down-right</source>
        <extracomment>A screen reader&apos;s name for the arrow that shows where a vehicle heads.</extracomment>
        <translation>dolů vpravo</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Button, 57 x 41 pixels at 1x: one short imperative word.</extracomment>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Button, 57 x 41 pixels at 1x: one short imperative word.</extracomment>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Button that ends the game, 57 x 41 pixels at 1x: one short word.</extracomment>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Vehicle 1:</source>
        <extracomment>Title over vehicle 1&apos;s read-out, 73 pixels at 1x in bold; keep the number and the colon.</extracomment>
        <translation>Vozidlo 1:</translation>
    </message>
    <message>
        <source>Vehicle 2:</source>
        <extracomment>Title over vehicle 2&apos;s read-out, 73 pixels at 1x in bold; keep the number and the colon.</extracomment>
        <translation>Vozidlo 2:</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>Before the level number by the level bar: 40 pixels at 1x in bold, keep the colon. Also names the level bar for a screen reader.</extracomment>
        <translation>Kolo:</translation>
    </message>
    <message>
        <source>Loading...</source>
        <extracomment>Covers the hit counters while the vehicles are mixed. It has one line of 65 pixels at 1x: keep it short.</extracomment>
        <translation>Načítání…</translation>
    </message>
    <message>
        <source>Hits:</source>
        <extracomment>Precedes &quot;3 / 6&quot;, the hits made and the hits to make. Only 32 pixels at 1x in bold, before the count: keep it very short (abbreviate).</extracomment>
        <translation>Zás.</translation>
    </message>
    <message>
        <source>Would you just love to vandalise some Public Transport, but don&apos;t want to get fined?  Well, then Orvo Rockfling is for you. Just click &apos;Start&apos; and aim you Super Rockfling at a vehicle and click to shoot!  It gets harder as you go along...</source>
        <extracomment>The instructions under the play field: two lines of 606 pixels at 1x, nothing more. &apos;Start&apos; is the button&apos;s caption.</extracomment>
        <translation>Chtěli byste zdemolovat městskou dopravu, ale nechcete platit pokutu? Pak je Orvo Rockfling pro vás. Klikněte na „Spustit“, zamiřte Super Rockflingem na vozidlo a kliknutím vystřelte! Čím dál, tím je to těžší…</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>A screen reader&apos;s name for the level bar: the word of the &quot;Level:&quot; caption in full, without the colon, however short the caption is.</extracomment>
        <translation>Kolo</translation>
    </message>
    <message>
        <source>Hits: /</source>
        <extracomment>A screen reader&apos;s name for the label before &quot;3 / 6&quot;: the word of the &quot;Hits:&quot; caption in full, however short the caption is, then the slash that stands between the count and the target.</extracomment>
        <translation>Zásahy: /</translation>
    </message>
</context>
<context>
    <name>frmTransport_Vehicles</name>
    <message>
        <source>Transport Vehicles</source>
        <extracomment>Title of the window that holds the vehicles&apos; pictures.</extracomment>
        <translation>Dopravní prostředky</translation>
    </message>
</context>
</TS>
