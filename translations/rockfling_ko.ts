<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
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
        <translation>사용법: rockfling [--help | --version] [Qt 옵션]
Rockfling: 창 안을 돌아다니는 전차와 기차를 클릭하세요.

  -h, --help     이 도움말을 출력하고 끝냅니다
      --version  프로그램 이름과 버전을 출력하고 끝냅니다

옵션 없이 실행하면 게임이 시작됩니다. 마우스로 하는 게임이며 인수를
받지 않습니다. 모든 Qt 프로그램이 받는 옵션도 받으며, 그중에는
-platform 이름, -style 이름, -reverse, -session ID, -display 디스플레이,
-qwindowgeometry 크기와 위치가 있습니다. 그 밖의 것은 거부합니다.
</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos; (try --help)</source>
        <extracomment>Refuses a command-line option: %1 is the program&apos;s name, %2 the option.</extracomment>
        <translation>%1: 알 수 없는 옵션 &apos;%2&apos; (--help를 참고하세요)</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos; (try --help)</source>
        <extracomment>Refuses a command-line argument: %1 is the program&apos;s name, %2 the argument.</extracomment>
        <translation>%1: 예상하지 못한 인수 &apos;%2&apos; (--help를 참고하세요)</translation>
    </message>
    <message>
        <source>%1: no display could be opened</source>
        <extracomment>The game could not open its window: no display (no X server, no Wayland compositor). %1 is the program&apos;s name.</extracomment>
        <translation>%1: 디스플레이를 열 수 없습니다</translation>
    </message>
    <message>
        <source>%1: no display could be opened (%2)</source>
        <extracomment>As &quot;no display could be opened&quot;, with Qt&apos;s reason as %2, in English as Qt wrote it (keep it in brackets or after a colon). %1 is the program&apos;s name.</extracomment>
        <translation>%1: 디스플레이를 열 수 없습니다 (%2)</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>You haven&apos;t completed the first level yet.</source>
        <extracomment>Message box when the level bar is moved to level 2 before it is open.</extracomment>
        <translation>아직 1단계를 완료하지 않았습니다.</translation>
    </message>
    <message>
        <source>You haven&apos;t completed the second level yet.</source>
        <extracomment>Message box when the level bar is moved to level 3 before it is open.</extracomment>
        <translation>아직 2단계를 완료하지 않았습니다.</translation>
    </message>
    <message>
        <source>You haven&apos;t completed the third level yet.</source>
        <extracomment>Message box when the level bar is moved to level 4 before it is open.</extracomment>
        <translation>아직 3단계를 완료하지 않았습니다.</translation>
    </message>
    <message>
        <source>You haven&apos;t completed the fourth level yet.</source>
        <extracomment>Message box when the level bar is moved to level 5 before it is open.</extracomment>
        <translation>아직 4단계를 완료하지 않았습니다.</translation>
    </message>
    <message>
        <source>You haven&apos;t completed the fifth level yet.</source>
        <extracomment>Message box when the level bar is moved to level 6 before it is open.</extracomment>
        <translation>아직 5단계를 완료하지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>Play</name>
    <message>
        <source>You did it! Advance to the next level.</source>
        <extracomment>Message box after a completed level.</extracomment>
        <translation>해냈습니다! 다음 단계로 넘어가세요.</translation>
    </message>
    <message>
        <source>You&apos;ve successfully completed Orvo Rockfling. Congratulations!</source>
        <extracomment>Message box after the last level. Orvo Rockfling is the game&apos;s full name, as in the instructions under the play field.</extracomment>
        <translation>Orvo Rockfling을 완료했습니다. 축하합니다!</translation>
    </message>
    <message>
        <source>Level %1</source>
        <extracomment>Told to a screen reader: the level the game chose. %1 is its number.</extracomment>
        <translation>%1단계</translation>
    </message>
    <message>
        <source>Ready</source>
        <extracomment>Told to a screen reader when Start can be pressed again.</extracomment>
        <translation>준비됨</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %3 hits</source>
        <extracomment>Told to a screen reader after a hit: %1 is the vehicle&apos;s name (&quot;Vehicle 1&quot;), %2 the hits made, %3 the hits to make, which chooses the form.</extracomment>
        <translation>
            <numerusform>%1: %3회 중 %2회 명중</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 leaves play</source>
        <extracomment>Told to a screen reader: %1 is the vehicle&apos;s name (&quot;Vehicle 1&quot;).</extracomment>
        <translation>%1 게임에서 나감</translation>
    </message>
    <message>
        <source>%1 in play</source>
        <extracomment>Told to a screen reader: %1 is the vehicle&apos;s name (&quot;Vehicle 1&quot;).</extracomment>
        <translation>%1 게임 중</translation>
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
        <translation>v 2.3 – rockfling.example</translation>
    </message>
</context>
<context>
    <name>frmTransport_Pelkor</name>
    <message>
        <source>left</source>
        <extracomment>A screen reader&apos;s name for the arrow that shows where a vehicle heads.</extracomment>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>right</source>
        <extracomment>A screen reader&apos;s name for the arrow that shows where a vehicle heads.</extracomment>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>up</source>
        <extracomment>A screen reader&apos;s name for the arrow that shows where a vehicle heads.</extracomment>
        <translation>위</translation>
    </message>
    <message>
        <source>down</source>
        <extracomment>A screen reader&apos;s name for the arrow that shows where a vehicle heads.</extracomment>
        <translation>아래</translation>
    </message>
    <message>
        <source>up-left</source>
        <extracomment>A screen reader&apos;s name for the arrow that shows where a vehicle heads.</extracomment>
        <translation>왼쪽 위</translation>
    </message>
    <message>
        <source>up-right</source>
        <extracomment>A screen reader&apos;s name for the arrow that shows where a vehicle heads.</extracomment>
        <translation>오른쪽 위</translation>
    </message>
    <message>
        <source>down-left</source>
        <extracomment>A screen reader&apos;s name for the arrow that shows where a vehicle heads.</extracomment>
        <translation>왼쪽 아래</translation>
    </message>
    <message>
        <source>down-right</source>
        <extracomment>A screen reader&apos;s name for the arrow that shows where a vehicle heads.</extracomment>
        <translation>오른쪽 아래</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Button, 57 x 41 pixels at 1x: one short imperative word.</extracomment>
        <translation>시작</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Button, 57 x 41 pixels at 1x: one short imperative word.</extracomment>
        <translation>정지</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Button that ends the game, 57 x 41 pixels at 1x: one short word.</extracomment>
        <translation>종료</translation>
    </message>
    <message>
        <source>Vehicle 1:</source>
        <extracomment>Title over vehicle 1&apos;s read-out, 73 pixels at 1x in bold; keep the number and the colon.</extracomment>
        <translation>차량 1:</translation>
    </message>
    <message>
        <source>Vehicle 2:</source>
        <extracomment>Title over vehicle 2&apos;s read-out, 73 pixels at 1x in bold; keep the number and the colon.</extracomment>
        <translation>차량 2:</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>Before the level number by the level bar: 40 pixels at 1x in bold, keep the colon. Also names the level bar for a screen reader.</extracomment>
        <translation>단계:</translation>
    </message>
    <message>
        <source>Loading...</source>
        <extracomment>Covers the hit counters while the vehicles are mixed. It has one line of 65 pixels at 1x: keep it short.</extracomment>
        <translation>로딩 중…</translation>
    </message>
    <message>
        <source>Hits:</source>
        <extracomment>Precedes &quot;3 / 6&quot;, the hits made and the hits to make. Only 32 pixels at 1x in bold, before the count: keep it very short (abbreviate).</extracomment>
        <translation>명중:</translation>
    </message>
    <message>
        <source>Would you just love to vandalise some Public Transport, but don&apos;t want to get fined?  Well, then Orvo Rockfling is for you. Just click &apos;Start&apos; and aim you Super Rockfling at a vehicle and click to shoot!  It gets harder as you go along...</source>
        <extracomment>The instructions under the play field: two lines of 606 pixels at 1x, nothing more. &apos;Start&apos; is the button&apos;s caption.</extracomment>
        <translation>벌금 없이 대중교통을 부숴 보고 싶으신가요? 그렇다면 Orvo Rockfling이 딱입니다. &apos;시작&apos;을 클릭하고 Super Rockfling으로 차량을 겨냥한 다음 클릭해서 쏘세요! 갈수록 어려워집니다…</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>A screen reader&apos;s name for the level bar: the word of the &quot;Level:&quot; caption in full, without the colon, however short the caption is.</extracomment>
        <translation>단계</translation>
    </message>
    <message>
        <source>Hits: /</source>
        <extracomment>A screen reader&apos;s name for the label before &quot;3 / 6&quot;: the word of the &quot;Hits:&quot; caption in full, however short the caption is, then the slash that stands between the count and the target.</extracomment>
        <translation>명중: /</translation>
    </message>
</context>
<context>
    <name>frmTransport_Vehicles</name>
    <message>
        <source>Transport Vehicles</source>
        <extracomment>Title of the window that holds the vehicles&apos; pictures.</extracomment>
        <translation>교통 차량</translation>
    </message>
</context>
</TS>
