<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unknown option &apos;%2&apos; (try --help)</source>
        <extracomment>Refuses a command-line option: %1 is the program&apos;s name, %2 the option.</extracomment>
        <translation>%1: אפשרות לא מוכרת &quot;%2&quot; (כדאי לנסות --help)</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos; (try --help)</source>
        <extracomment>Refuses a command-line argument: %1 is the program&apos;s name, %2 the argument.</extracomment>
        <translation>%1: ארגומנט לא צפוי &quot;%2&quot; (כדאי לנסות --help)</translation>
    </message>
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
        <translation>שימוש: rockfling [--help | --version] [האפשרויות של Qt]
Rockfling: ללחוץ על החשמליות והרכבות שמשוטטות בחלון.

  -h, --help     הצגת העזרה הזאת ויציאה
      --version  הצגת שם התכנית והגרסה שלה ויציאה

ללא אפשרויות המשחק מתחיל; משחקים בו בעכבר והוא אינו מקבל ארגומנטים.
גם האפשרויות שכל תכנית Qt מקבלת מתקבלות כאן, ביניהן -platform NAME,
-style NAME, -reverse, -session ID, -display DISPLAY
ו־-qwindowgeometry GEOMETRY; כל דבר אחר נדחה.
</translation>
    </message>
    <message>
        <source>%1: no display could be opened</source>
        <extracomment>The game could not open its window: no display (no X server, no Wayland compositor). %1 is the program&apos;s name.</extracomment>
        <translation>%1: לא ניתן היה לפתוח תצוגה</translation>
    </message>
    <message>
        <source>%1: no display could be opened (%2)</source>
        <extracomment>As &quot;no display could be opened&quot;, with Qt&apos;s reason as %2, in English as Qt wrote it (keep it in brackets or after a colon). %1 is the program&apos;s name.</extracomment>
        <translation>%1: לא ניתן היה לפתוח תצוגה (%2)</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>You haven&apos;t completed the first level yet.</source>
        <extracomment>Message box when the level bar is moved to level 2 before it is open.</extracomment>
        <translation>עוד לא השלמת את השלב הראשון.</translation>
    </message>
    <message>
        <source>You haven&apos;t completed the second level yet.</source>
        <extracomment>Message box when the level bar is moved to level 3 before it is open.</extracomment>
        <translation>עוד לא השלמת את השלב השני.</translation>
    </message>
    <message>
        <source>You haven&apos;t completed the third level yet.</source>
        <extracomment>Message box when the level bar is moved to level 4 before it is open.</extracomment>
        <translation>עוד לא השלמת את השלב השלישי.</translation>
    </message>
    <message>
        <source>You haven&apos;t completed the fourth level yet.</source>
        <extracomment>Message box when the level bar is moved to level 5 before it is open.</extracomment>
        <translation>עוד לא השלמת את השלב הרביעי.</translation>
    </message>
    <message>
        <source>You haven&apos;t completed the fifth level yet.</source>
        <extracomment>Message box when the level bar is moved to level 6 before it is open.</extracomment>
        <translation>עוד לא השלמת את השלב החמישי.</translation>
    </message>
</context>
<context>
    <name>Play</name>
    <message>
        <source>You did it! Advance to the next level.</source>
        <extracomment>Message box after a completed level.</extracomment>
        <translation>הצלחת! אפשר לעבור לשלב הבא.</translation>
    </message>
    <message>
        <source>You&apos;ve successfully completed Orvo Rockfling. Congratulations!</source>
        <extracomment>Message box after the last level. Orvo Rockfling is the game&apos;s full name, as in the instructions under the play field.</extracomment>
        <translation>סיימת בהצלחה את Orvo Rockfling. כל הכבוד!</translation>
    </message>
    <message>
        <source>Level %1</source>
        <extracomment>Told to a screen reader: the level the game chose. %1 is its number.</extracomment>
        <translation>שלב %1</translation>
    </message>
    <message>
        <source>Ready</source>
        <extracomment>Told to a screen reader when Start can be pressed again.</extracomment>
        <translation>מוכן</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %3 hits</source>
        <extracomment>Told to a screen reader after a hit: %1 is the vehicle&apos;s name (&quot;Vehicle 1&quot;), %2 the hits made, %3 the hits to make, which chooses the form.</extracomment>
        <translation>
            <numerusform>%1: %2 מתוך %3 פגיעה</numerusform>
            <numerusform>%1: %2 מתוך %3 פגיעות</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 leaves play</source>
        <extracomment>Told to a screen reader: %1 is the vehicle&apos;s name (&quot;Vehicle 1&quot;).</extracomment>
        <translation>%1 יוצא מהמשחק</translation>
    </message>
    <message>
        <source>%1 in play</source>
        <extracomment>Told to a screen reader: %1 is the vehicle&apos;s name (&quot;Vehicle 1&quot;).</extracomment>
        <translation>%1 במשחק</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>frmSplashTransport_Pelkor</name>
    <message>
        <source>v 2.3 by rockfling.example</source>
        <extracomment>The splash&apos;s credit line: the window shows 127 pixels of it at 1x. Translate &quot;by&quot; only; where it does not fit, write &quot;v2.3&quot; or a dash.</extracomment>
        <translation>v 2.3 מ־rockfling.example</translation>
    </message>
</context>
<context>
    <name>frmTransport_Pelkor</name>
    <message>
        <source>left</source>
        <extracomment>A screen reader&apos;s name for the arrow that shows where a vehicle heads.</extracomment>
        <translation>שמאלה</translation>
    </message>
    <message>
        <source>right</source>
        <extracomment>A screen reader&apos;s name for the arrow that shows where a vehicle heads.</extracomment>
        <translation>ימינה</translation>
    </message>
    <message>
        <source>up</source>
        <extracomment>A screen reader&apos;s name for the arrow that shows where a vehicle heads.</extracomment>
        <translation>למעלה</translation>
    </message>
    <message>
        <source>down</source>
        <extracomment>A screen reader&apos;s name for the arrow that shows where a vehicle heads.</extracomment>
        <translation>למטה</translation>
    </message>
    <message>
        <source>up-left</source>
        <extracomment>A screen reader&apos;s name for the arrow that shows where a vehicle heads.</extracomment>
        <translation>למעלה ושמאלה</translation>
    </message>
    <message>
        <source>up-right</source>
        <extracomment>A screen reader&apos;s name for the arrow that shows where a vehicle heads.</extracomment>
        <translation>למעלה וימינה</translation>
    </message>
    <message>
        <source>down-left</source>
        <extracomment>A screen reader&apos;s name for the arrow that shows where a vehicle heads.</extracomment>
        <translation>למטה ושמאלה</translation>
    </message>
    <message>
        <source>down-right</source>
        <extracomment>A screen reader&apos;s name for the arrow that shows where a vehicle heads.</extracomment>
        <translation>למטה וימינה</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Button, 57 x 41 pixels at 1x: one short imperative word.</extracomment>
        <translation>התחלה</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Button, 57 x 41 pixels at 1x: one short imperative word.</extracomment>
        <translation>עצירה</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Button that ends the game, 57 x 41 pixels at 1x: one short word.</extracomment>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>Vehicle 1:</source>
        <extracomment>Title over vehicle 1&apos;s read-out, 73 pixels at 1x in bold; keep the number and the colon.</extracomment>
        <translation>רכב 1:</translation>
    </message>
    <message>
        <source>Vehicle 2:</source>
        <extracomment>Title over vehicle 2&apos;s read-out, 73 pixels at 1x in bold; keep the number and the colon.</extracomment>
        <translation>רכב 2:</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>Before the level number by the level bar: 40 pixels at 1x in bold, keep the colon. Also names the level bar for a screen reader.</extracomment>
        <translation>שלב:</translation>
    </message>
    <message>
        <source>Loading...</source>
        <extracomment>Covers the hit counters while the vehicles are mixed. It has one line of 65 pixels at 1x: keep it short.</extracomment>
        <translation>בטעינה...</translation>
    </message>
    <message>
        <source>Hits:</source>
        <extracomment>Precedes &quot;3 / 6&quot;, the hits made and the hits to make. Only 32 pixels at 1x in bold, before the count: keep it very short (abbreviate).</extracomment>
        <translation>ניקוד</translation>
    </message>
    <message>
        <source>Would you just love to vandalise some Public Transport, but don&apos;t want to get fined?  Well, then Orvo Rockfling is for you. Just click &apos;Start&apos; and aim you Super Rockfling at a vehicle and click to shoot!  It gets harder as you go along...</source>
        <extracomment>The instructions under the play field: two lines of 606 pixels at 1x, nothing more. &apos;Start&apos; is the button&apos;s caption.</extracomment>
        <translation>רוצים להשחית קצת תחבורה ציבורית בלי לקבל קנס? אם כך, Orvo Rockfling בשבילכם. יש ללחוץ על &quot;התחלה&quot;, לכוון את ה־Super Rockfling אל כלי רכב וללחוץ כדי לירות! וככל שמתקדמים, זה נעשה קשה יותר...</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>A screen reader&apos;s name for the level bar: the word of the &quot;Level:&quot; caption in full, without the colon, however short the caption is.</extracomment>
        <translation>שלב</translation>
    </message>
    <message>
        <source>Hits: /</source>
        <extracomment>A screen reader&apos;s name for the label before &quot;3 / 6&quot;: the word of the &quot;Hits:&quot; caption in full, however short the caption is, then the slash that stands between the count and the target.</extracomment>
        <translation>פגיעות: /</translation>
    </message>
</context>
<context>
    <name>frmTransport_Vehicles</name>
    <message>
        <source>Transport Vehicles</source>
        <extracomment>Title of the window that holds the vehicles&apos; pictures.</extracomment>
        <translation>כלי תחבורה</translation>
    </message>
</context>
</TS>
