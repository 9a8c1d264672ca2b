<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="nl">
<context>
    <name>adaptive::Growth</name>
    <message>
        <source>%1 met twee getallen</source>
        <extracomment>A sum the game deals: the target, made with two of the cards (hidden numbers).</extracomment>
        <translation>%1 بعددين</translation>
    </message>
    <message>
        <source>%1 met drie getallen</source>
        <extracomment>A sum the game deals: the target, made with three of the cards (hidden numbers).</extracomment>
        <translation>%1 بثلاثة أعداد</translation>
    </message>
    <message>
        <source>%1 met vier getallen</source>
        <extracomment>A sum the game deals: the target, made with four of the cards (hidden numbers).</extracomment>
        <translation>%1 بأربعة أعداد</translation>
    </message>
    <message>
        <source>nog niet gespeeld</source>
        <extracomment>Where a child stands in the practice at its own level, for its parents.</extracomment>
        <translation>لم يلعب بعد</translation>
    </message>
    <message>
        <source>zeker tot 20: alles</source>
        <extracomment>Every target from 2 to 20 is solved with certainty.</extracomment>
        <translation>متمكّن من كل شيء حتى 20</translation>
    </message>
    <message>
        <source>zeker tot %1</source>
        <extracomment>Every target from 2 up to %1 is solved with certainty.</extracomment>
        <translation>متمكّن حتى %1</translation>
    </message>
    <message numerus="yes">
        <source>zeker tot %1, bezig met %2</source>
        <extracomment>%1: every target up to it is sure; %2: the one to three targets just above it the child is learning now (&quot;9 en 10&quot;); the plural follows how many there are.</extracomment>
        <translation>
            <numerusform>متمكّن حتى %1، يتدرّب على %2</numerusform>
            <numerusform>متمكّن حتى %1، يتدرّب على %2</numerusform>
            <numerusform>متمكّن حتى %1، يتدرّب على %2</numerusform>
            <numerusform>متمكّن حتى %1، يتدرّب على %2</numerusform>
            <numerusform>متمكّن حتى %1، يتدرّب على %2</numerusform>
            <numerusform>متمكّن حتى %1، يتدرّب على %2</numerusform>
        </translation>
    </message>
    <message>
        <source>nog niets zeker</source>
        <extracomment>Not even the target 2 is solved with certainty yet.</extracomment>
        <translation>لم يتمكّن من شيء بعد</translation>
    </message>
    <message numerus="yes">
        <source>nog niets zeker, bezig met %1</source>
        <extracomment>No target is sure yet; %1: the one to three targets the child is learning now (&quot;2, 3 en 4&quot;).</extracomment>
        <translation>
            <numerusform>لا شيء بعد، يتدرّب على %1</numerusform>
            <numerusform>لا شيء بعد، يتدرّب على %1</numerusform>
            <numerusform>لا شيء بعد، يتدرّب على %1</numerusform>
            <numerusform>لا شيء بعد، يتدرّب على %1</numerusform>
            <numerusform>لا شيء بعد، يتدرّب على %1</numerusform>
            <numerusform>لا شيء بعد، يتدرّب على %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>Telkiran, an arithmetic card game for young children.</source>
        <translation>Telkiran، لعبة ورق حسابية للأطفال الصغار.</translation>
    </message>
    <message>
        <source>Opens the grown-ups&apos; view of the results (&quot;Resultaten&quot;).</source>
        <translation>يفتح عرض النتائج للكبار («النتائج»).</translation>
    </message>
    <message>
        <source>Writes every exercise to FILE as CSV, then ends: the class&apos;s exercises from the classroom server when one is set up (results/database), else those kept on this computer.</source>
        <extracomment>The value FILE of --export-csv is named in the text too.</extracomment>
        <translation>يكتب كل تمرين في الملف FILE بصيغة CSV ثم ينتهي: تمارين الصف من خادم الصف إن كان مُعدًّا (results/database)، وإلا فالمحفوظة على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>--export-csv needs a file name, for example: %1 --export-csv resultaten.csv</source>
        <translation>يحتاج --export-csv إلى اسم ملف، مثلًا: %1 --export-csv results.csv</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for the options.</source>
        <translation>%1: %2
جرّب &apos;%1 --help&apos; لعرض الخيارات.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1%2&apos;.</source>
        <translation>خيار غير معروف &apos;%1%2&apos;.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>وسيط غير متوقع &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>telkiran: the results could not be exported: %1</source>
        <translation>telkiran: تعذّر تصدير النتائج: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 exercises written to %2</source>
        <translation>
            <numerusform>عدد التمارين المكتوبة في %2: %1</numerusform>
            <numerusform>عدد التمارين المكتوبة في %2: %1</numerusform>
            <numerusform>عدد التمارين المكتوبة في %2: %1</numerusform>
            <numerusform>عدد التمارين المكتوبة في %2: %1</numerusform>
            <numerusform>عدد التمارين المكتوبة في %2: %1</numerusform>
            <numerusform>عدد التمارين المكتوبة في %2: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the classroom server (%1): %2</source>
        <translation>خادم الصف (%1): %2</translation>
    </message>
</context>
<context>
    <name>app::ContactInfo</name>
    <message>
        <source>Een bedenking, een vraagje, ... voor KOLMAR.</source>
        <translation>ملاحظة، سؤال، ... إلى KOLMAR.</translation>
    </message>
</context>
<context>
    <name>app::FarewellScreen</name>
    <message>
        <source>Vond je het de moeite waard ?                  Fijn zo !                Bedankt voor je moeite en ...          tot een volgende keer !</source>
        <extracomment>Word-wrapped in a narrow box: the runs of blanks put each sentence on a line of its own.</extracomment>
        <translation>هل أعجبتك اللعبة ؟ رائع !
شكرًا لأنك لعبت و ...
إلى اللقاء في المرة القادمة !</translation>
    </message>
    <message>
        <source>Bedankt,</source>
        <translation>شكرًا،</translation>
    </message>
    <message>
        <source>vriendje</source>
        <translation>يا صديقي</translation>
    </message>
</context>
<context>
    <name>app::GrownUpCheck</name>
    <message>
        <source>voor de juf of de meester </source>
        <translation>للمعلّم أو المعلّمة </translation>
    </message>
    <message>
        <source>Deze vraag is voor een grote mens.</source>
        <translation>هذا السؤال لشخص بالغ.</translation>
    </message>
    <message>
        <source>Dat klopt niet. Probeer deze som.</source>
        <translation>هذا غير صحيح. جرّب هذه العملية.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Terug</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Hoeveel is %1 x %2 ?</source>
        <translation>كم يساوي %1 x %2 ؟</translation>
    </message>
</context>
<context>
    <name>app::InfoScreen</name>
    <message>
        <source>   KOLMAR - Uw partner in educatieve software</source>
        <translation>   KOLMAR - شريكك في البرامج التعليمية</translation>
    </message>
    <message>
        <source>GEBRUIKSOVEREENKOMST

Deze software is gratis. De volledige tekst van de overeenkomst ontbreekt in deze versie.</source>
        <translation>اتفاقية الاستخدام

هذا البرنامج مجاني. النص الكامل للاتفاقية غير موجود في هذا الإصدار.</translation>
    </message>
    <message>
        <source>E-mail : </source>
        <translation>البريد : </translation>
    </message>
    <message>
        <source>Website : </source>
        <translation>الموقع : </translation>
    </message>
    <message>
        <source>GEBRUIKSOVEREENKOMST</source>
        <translation>اتفاقية الاستخدام</translation>
    </message>
    <message>
        <source>Ik heb de overeenkomst gelezen en ga &amp;akkoord</source>
        <translation>قرأت الاتفاقية و&amp;أوافق عليها</translation>
    </message>
</context>
<context>
    <name>app::Program</name>
    <message>
        <source>Voorlezen kan niet: dit spel heeft geen stem.</source>
        <translation>القراءة بصوت عالٍ غير ممكنة: هذه اللعبة بلا صوت.</translation>
    </message>
</context>
<context>
    <name>app::Quit</name>
    <message>
        <source>Wil je de 10 hoogste scores zien ?</source>
        <translation>هل تريد أن ترى أعلى 10 نتائج ؟</translation>
    </message>
    <message>
        <source>EINDE VAN &apos;TELKIRAN&apos;.</source>
        <translation>نهاية &apos;TELKIRAN&apos;.</translation>
    </message>
</context>
<context>
    <name>app::SplashScreen</name>
    <message>
        <source>JE NAAM IS ...</source>
        <translation>اسمك هو ...</translation>
    </message>
    <message>
        <source>Vul even je naam in. (maximum 15 tekens a.u.b.)<byte value="xd"/>
<byte value="xd"/>
Gebruik in dit scherm even de knop &apos;HELP&apos;<byte value="xd"/>
voor iets meer uitleg bij dit programma.</source>
        <extracomment>The name prompt; a CR LF pair breaks a line.</extracomment>
        <translation>اكتب اسمك من فضلك. (15 حرفًا على الأكثر)<byte value="xd"/>
<byte value="xd"/>
استخدم في هذه الشاشة زر &apos;مساعدة&apos;<byte value="xd"/>
لتعرف المزيد عن هذا البرنامج.</translation>
    </message>
    <message>
        <source>Versie 1.0</source>
        <translation>الإصدار 1.0</translation>
    </message>
    <message>
        <source> DEZE SOFTWARE IS &quot;FREEWARE&quot; (GRATIS).</source>
        <translation> هذا البرنامج &quot;FREEWARE&quot; (مجاني).</translation>
    </message>
    <message>
        <source>KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP &quot;INFO KOLMAR&quot; VOOR MEER UITLEG.</source>
        <translation>في الشاشة التالية انقر في القائمة على زر &quot;INFO KOLMAR&quot; لمعرفة المزيد.</translation>
    </message>
    <message>
        <source>Met dank aan : All Internet Community - ...</source>
        <translation>شكرًا لـ : All Internet Community - ...</translation>
    </message>
</context>
<context>
    <name>game::GameScreen</name>
    <message>
        <source>klaveren</source>
        <translation>سباتي</translation>
    </message>
    <message>
        <source>schoppen</source>
        <translation>بستوني</translation>
    </message>
    <message>
        <source>harten</source>
        <translation>كبّة</translation>
    </message>
    <message>
        <source>ruiten</source>
        <translation>ديناري</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>een dier in de wei</source>
        <translation>حيوان في المرعى</translation>
    </message>
    <message>
        <source>je punten :</source>
        <translation>نقاطك :</translation>
    </message>
    <message>
        <source>oefening :</source>
        <translation>التمرين :</translation>
    </message>
    <message>
        <source>Je hebt nu al : </source>
        <translation>لديك الآن : </translation>
    </message>
    <message>
        <source>Klik op de kaarten en maak het getal</source>
        <translation>انقر على الأوراق واصنع العدد</translation>
    </message>
    <message>
        <source>Je hebt nog</source>
        <translation>بقي لديك</translation>
    </message>
    <message>
        <source>je hebt nu al: %1</source>
        <translation>لديك الآن: %1</translation>
    </message>
    <message>
        <source>oefening: %1</source>
        <translation>التمرين: %1</translation>
    </message>
    <message>
        <source>je punten: %1</source>
        <translation>نقاطك: %1</translation>
    </message>
    <message>
        <source>het getal: %1</source>
        <translation>العدد: %1</translation>
    </message>
    <message>
        <source>je hebt nog %1 %2</source>
        <extracomment>What a screen reader says of the countdown: %1 the seconds left, %2 the words after them.</extracomment>
        <translation>بقي لديك %1 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a card as a screen reader says it: %1 its suit, %2 its value in words</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>omgedraaid</source>
        <translation>مقلوبة</translation>
    </message>
    <message>
        <source>nog niet gekozen</source>
        <translation>لم تُختر بعد</translation>
    </message>
    <message>
        <source>SORRY !</source>
        <translation>للأسف !</translation>
    </message>
    <message>
        <source>PRIMA !</source>
        <translation>أحسنت !</translation>
    </message>
    <message>
        <source>OEPS !</source>
        <translation>أوه !</translation>
    </message>
    <message>
        <source>een lachend gezicht: goed zo</source>
        <translation>وجه مبتسم: أحسنت</translation>
    </message>
    <message>
        <source>een droevig gezicht: helaas</source>
        <translation>وجه حزين: للأسف</translation>
    </message>
</context>
<context>
    <name>game::IconBar</name>
    <message>
        <source>Over KOLMAR</source>
        <translation>عن KOLMAR</translation>
    </message>
    <message>
        <source>MUZIEK : aan / uit</source>
        <translation>الموسيقى : تشغيل / إيقاف</translation>
    </message>
    <message>
        <source>ACHTERGRONDMUZIEK : maak je keuze</source>
        <translation>موسيقى الخلفية : اختر</translation>
    </message>
    <message>
        <source>HELP : Uitleg</source>
        <translation>مساعدة : شرح</translation>
    </message>
    <message>
        <source>INSTELLINGEN</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>AFSLUITEN</source>
        <translation>خروج</translation>
    </message>
</context>
<context>
    <name>game::Play</name>
    <message numerus="yes">
        <source>seconden over</source>
        <comment>after the big number of seconds left, without the number: a form for each plural form of it</comment>
        <translation>
            <numerusform>ثانية</numerusform>
            <numerusform>ثانية</numerusform>
            <numerusform>ثانيتان</numerusform>
            <numerusform>ثوانٍ</numerusform>
            <numerusform>ثانية</numerusform>
            <numerusform>ثانية</numerusform>
        </translation>
    </message>
    <message>
        <source>Je hebt het getal %1 JUIST gevonden.<byte value="xd"/>
<byte value="xd"/>
Probeer het volgende getal eens te maken.</source>
        <translation>وجدت العدد %1 بشكل صحيح.<byte value="xd"/>
<byte value="xd"/>
حاول الآن أن تصنع العدد التالي.</translation>
    </message>
    <message>
        <source>Je hebt het getal %1 NIET JUIST gevonden.<byte value="xd"/>
<byte value="xd"/>
Je hebt nu %2 gemaakt, maar we zochten %1.<byte value="xd"/>
<byte value="xd"/>
Probeer het volgende getal eens te maken.</source>
        <extracomment>%1 the number to make, %2 the total made.</extracomment>
        <translation>لم تجد العدد %1 بشكل صحيح.<byte value="xd"/>
<byte value="xd"/>
صنعت %2، لكننا كنا نبحث عن %1.<byte value="xd"/>
<byte value="xd"/>
حاول الآن أن تصنع العدد التالي.</translation>
    </message>
    <message>
        <source>Je tijd is verstreken.</source>
        <translation>انتهى وقتك.</translation>
    </message>
</context>
<context>
    <name>game::SettingsPanel</name>
    <message>
        <source>tegen de tijd </source>
        <translation>ضد الوقت </translation>
    </message>
    <message>
        <source>10 seconden</source>
        <translation>10 ثوانٍ</translation>
    </message>
    <message>
        <source>de stem </source>
        <translation>الصوت </translation>
    </message>
    <message>
        <source>voorlezen</source>
        <translation>اقرأ لي</translation>
    </message>
    <message>
        <source>welk getal ? </source>
        <translation>أي أعداد ؟ </translation>
    </message>
    <message>
        <source>tussen 1 en 10</source>
        <translation>بين 1 و 10</translation>
    </message>
    <message>
        <source>tussen 10 en 20</source>
        <translation>بين 10 و 20</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>de taal </source>
        <translation>اللغة </translation>
    </message>
    <message>
        <source>op jouw niveau</source>
        <translation>على مستواك</translation>
    </message>
    <message>
        <source>Het spel kiest de sommen</source>
        <translation>اللعبة تختار المسائل</translation>
    </message>
</context>
<context>
    <name>help::HelpScreen</name>
    <message>
        <source>   UITLEG  BIJ  TELKIRAN</source>
        <translation>   شرح  TELKIRAN</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kan niet gelezen worden.
Het programma stopt.</source>
        <translation>لا يمكن قراءة الملف &quot;%1&quot;.
سيتوقف البرنامج.</translation>
    </message>
</context>
<context>
    <name>host::Dialogs</name>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;نعم</translation>
    </message>
    <message>
        <source>&amp;Nee</source>
        <translation>&amp;لا</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>host::NamePrompt</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>host::Pictures</name>
    <message>
        <source>te weinig geheugen</source>
        <translation>الذاكرة غير كافية</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kan niet gelezen worden (%2).
Het programma stopt.</source>
        <translation>لا يمكن قراءة الملف &quot;%1&quot; (%2).
سيتوقف البرنامج.</translation>
    </message>
    <message>
        <source>het bestand is niet compleet</source>
        <translation>الملف غير مكتمل</translation>
    </message>
    <message>
        <source>geen afbeelding</source>
        <translation>ليس صورة</translation>
    </message>
    <message>
        <source>het bestand ontbreekt</source>
        <translation>الملف مفقود</translation>
    </message>
</context>
<context>
    <name>music::MusicChooser</name>
    <message>
        <source>even dansen ?</source>
        <translation>نرقص قليلًا ؟</translation>
    </message>
    <message>
        <source>Iers deuntje 1</source>
        <translation>لحن إيرلندي 1</translation>
    </message>
    <message>
        <source>kleine symfonie</source>
        <translation>سيمفونية صغيرة</translation>
    </message>
    <message>
        <source>Iers deuntje 2</source>
        <translation>لحن إيرلندي 2</translation>
    </message>
    <message>
        <source>piano-muziek</source>
        <translation>موسيقى البيانو</translation>
    </message>
    <message>
        <source>regendansje</source>
        <translation>رقصة المطر</translation>
    </message>
    <message>
        <source>Iers deuntje 3</source>
        <translation>لحن إيرلندي 3</translation>
    </message>
    <message>
        <source> Kies de muziek :</source>
        <translation> اختر الموسيقى :</translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>results::Store</name>
    <message>
        <source>De resultaten konden niet gelezen worden: een ander programma houdt %1 bezet.</source>
        <translation>تعذّرت قراءة النتائج: برنامج آخر يشغل %1.</translation>
    </message>
    <message>
        <source>De resultaten konden niet gelezen worden: %1 is beschadigd.</source>
        <translation>تعذّرت قراءة النتائج: %1 تالف.</translation>
    </message>
    <message>
        <source>De resultaten konden niet gelezen worden: %1 is gemaakt door een nieuwere versie van Telkiran.</source>
        <translation>تعذّرت قراءة النتائج: %1 أنشأه إصدار أحدث من Telkiran.</translation>
    </message>
    <message>
        <source>De resultaten konden niet gelezen worden: %1 is geen resultatenbestand van Telkiran.</source>
        <translation>تعذّرت قراءة النتائج: %1 ليس ملف نتائج من Telkiran.</translation>
    </message>
    <message>
        <source>De resultaten konden niet gelezen worden: %1 is een map en geen bestand.</source>
        <translation>تعذّرت قراءة النتائج: %1 مجلد وليس ملفًا.</translation>
    </message>
    <message>
        <source>De resultaten konden niet gelezen worden: %1 kon niet gelezen worden.</source>
        <translation>تعذّرت قراءة النتائج: تعذّرت قراءة %1.</translation>
    </message>
    <message>
        <source>De resultaten kunnen niet bewaard worden: ook het nieuwe bestand %1 raakt beschadigd. Is de schijf in orde?</source>
        <translation>لا يمكن حفظ النتائج: الملف الجديد %1 يتلف هو أيضًا. هل القرص سليم؟</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: een ander programma houdt %1 bezet.</source>
        <translation>تعذّر حفظ النتائج: برنامج آخر يشغل %1.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: %1 mag niet beschreven worden.</source>
        <translation>تعذّر حفظ النتائج: لا يُسمح بالكتابة في %1.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: %1 is gemaakt door een nieuwere versie van Telkiran.</source>
        <translation>تعذّر حفظ النتائج: %1 أنشأه إصدار أحدث من Telkiran.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: %1 is geen resultatenbestand van Telkiran.</source>
        <translation>تعذّر حفظ النتائج: %1 ليس ملف نتائج من Telkiran.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: %1 is een map en geen bestand.</source>
        <translation>تعذّر حفظ النتائج: %1 مجلد وليس ملفًا.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: de map %1 kon niet gemaakt worden.</source>
        <translation>تعذّر حفظ النتائج: تعذّر إنشاء المجلد %1.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: %1 kon niet geopend worden.</source>
        <translation>تعذّر حفظ النتائج: تعذّر فتح %1.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: %1 is beschadigd en kon niet apart gezet worden.</source>
        <translation>تعذّر حفظ النتائج: %1 تالف وتعذّر وضعه جانبًا.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: de schijf is vol.</source>
        <translation>تعذّر حفظ النتائج: القرص ممتلئ.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: schrijven naar %1 is mislukt.</source>
        <translation>تعذّر حفظ النتائج: فشلت الكتابة في %1.</translation>
    </message>
    <message>
        <source>Een beschadigd bestand met resultaten is apart gezet als %1. Nieuwe resultaten worden in een nieuw bestand bewaard.</source>
        <translation>وُضع ملف نتائج تالف جانبًا باسم %1. تُحفظ النتائج الجديدة في ملف جديد.</translation>
    </message>
</context>
<context>
    <name>resultsview::DayChart</name>
    <message>
        <source>Oefeningen per dag</source>
        <translation>التمارين يوميًا</translation>
    </message>
    <message>
        <source>Nog geen oefeningen</source>
        <translation>لا تمارين بعد</translation>
    </message>
    <message numerus="yes">
        <source>%n dagen van %1 tot %2, meestal %3 oefeningen per dag, %4 opgelost</source>
        <extracomment>For a screen reader: %n days, from %1 to %2, usually %3 exercises a day, %4 of them solved.</extracomment>
        <translation>
            <numerusform>عدد الأيام: %Ln، من %1 إلى %2، عادةً %3 تمارين يوميًا، %4 محلولة</numerusform>
            <numerusform>عدد الأيام: %Ln، من %1 إلى %2، عادةً %3 تمارين يوميًا، %4 محلولة</numerusform>
            <numerusform>عدد الأيام: %Ln، من %1 إلى %2، عادةً %3 تمارين يوميًا، %4 محلولة</numerusform>
            <numerusform>عدد الأيام: %Ln، من %1 إلى %2، عادةً %3 تمارين يوميًا، %4 محلولة</numerusform>
            <numerusform>عدد الأيام: %Ln، من %1 إلى %2، عادةً %3 تمارين يوميًا، %4 محلولة</numerusform>
            <numerusform>عدد الأيام: %Ln، من %1 إلى %2، عادةً %3 تمارين يوميًا، %4 محلولة</numerusform>
        </translation>
    </message>
    <message>
        <source>oefeningen per dag</source>
        <extracomment>The chart&apos;s legend: the bars.</extracomment>
        <translation>تمارين يوميًا</translation>
    </message>
    <message>
        <source>opgelost</source>
        <translation>محلولة</translation>
    </message>
    <message>
        <source>d/M</source>
        <extracomment>A day under the chart&apos;s bars (QDate&apos;s format): d the day, M the month.</extracomment>
        <translation>d/M</translation>
    </message>
    <message numerus="yes">
        <source>%1
%2 oefeningen, %3 opgelost</source>
        <extracomment>A day of the chart: the day, then %2 exercises, %3 of them solved.</extracomment>
        <translation>
            <numerusform>%1
التمارين: %2، المحلولة: %3</numerusform>
            <numerusform>%1
التمارين: %2، المحلولة: %3</numerusform>
            <numerusform>%1
التمارين: %2، المحلولة: %3</numerusform>
            <numerusform>%1
التمارين: %2، المحلولة: %3</numerusform>
            <numerusform>%1
التمارين: %2، المحلولة: %3</numerusform>
            <numerusform>%1
التمارين: %2، المحلولة: %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>resultsview::Format</name>
    <message>
        <source>%1%</source>
        <extracomment>A share in percent: 73%.</extracomment>
        <translation>%1٪</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>Seconds, short: 4,2 s.</extracomment>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <extracomment>Minutes and seconds, short: 2 min 5 s.</extracomment>
        <translation>%1 د %2 ث</translation>
    </message>
    <message>
        <source>ddd d MMMM yyyy</source>
        <extracomment>How a day is written (QDate&apos;s format): ddd the day&apos;s short name, d the day, MMMM the month, yyyy the year.</extracomment>
        <translation>ddd d MMMM yyyy</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A day and its time: %1 the day as written above, %2 the time.</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>H:mm</source>
        <translation>H:mm</translation>
    </message>
</context>
<context>
    <name>resultsview::GrowthPanel</name>
    <message>
        <source>Groei</source>
        <translation>التقدّم</translation>
    </message>
    <message numerus="yes">
        <source>Groen geworden: %1</source>
        <extracomment>The targets the child became sure of since its first day (&quot;8, 9 en 10&quot;); the plural follows how many there are.</extracomment>
        <translation>
            <numerusform>صارت خضراء: %1</numerusform>
            <numerusform>صار أخضر: %1</numerusform>
            <numerusform>صارا أخضرين: %1</numerusform>
            <numerusform>صارت خضراء: %1</numerusform>
            <numerusform>صارت خضراء: %1</numerusform>
            <numerusform>صارت خضراء: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>De eerste dag ook al zeker tot %1</source>
        <extracomment>Nothing new turned green: every target up to %1 was sure on the child&apos;s first day already.</extracomment>
        <translation>متمكّن حتى %1 منذ اليوم الأول</translation>
    </message>
    <message>
        <source>Nog geen getal groen geworden</source>
        <translation>لم يصبح أي عدد أخضر بعد</translation>
    </message>
    <message>
        <source>Het spel begint met kleine sommen.</source>
        <translation>تبدأ اللعبة بعمليات جمع صغيرة.</translation>
    </message>
    <message>
        <source>Het spel oefent nu: %1</source>
        <extracomment>%1: the sum the game deals the child next, such as &quot;11 met drie getallen&quot;.</extracomment>
        <translation>تدرّب اللعبة الآن على: %1</translation>
    </message>
    <message>
        <source>Te zien op de computer waar het kind speelt.</source>
        <translation>يظهر على الحاسوب الذي يلعب عليه الطفل.</translation>
    </message>
    <message>
        <source>Kies een kind: dan staat hier hoe het groeit.</source>
        <translation>اختر طفلًا لترى تقدّمه هنا.</translation>
    </message>
</context>
<context>
    <name>resultsview::HeaderPanel</name>
    <message>
        <source>Exporteren (CSV)…</source>
        <translation>تصدير (CSV)…</translation>
    </message>
    <message numerus="yes">
        <source>%1 oefeningen geschreven</source>
        <translation>
            <numerusform>التمارين المكتوبة: %1</numerusform>
            <numerusform>التمارين المكتوبة: %1</numerusform>
            <numerusform>التمارين المكتوبة: %1</numerusform>
            <numerusform>التمارين المكتوبة: %1</numerusform>
            <numerusform>التمارين المكتوبة: %1</numerusform>
            <numerusform>التمارين المكتوبة: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Resultaten</source>
        <translation>النتائج</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>الطفل:</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>الطفل</translation>
    </message>
    <message>
        <source>naam typen of kiezen</source>
        <translation>اكتب الاسم أو اختره</translation>
    </message>
    <message>
        <source>Alle oefeningen van alle kinderen in één bestand, voor een rekenblad</source>
        <translation>كل تمارين كل الأطفال في ملف واحد، لجدول بيانات</translation>
    </message>
    <message>
        <source>Resultaten wissen…</source>
        <translation>حذف النتائج…</translation>
    </message>
    <message>
        <source>Exporteren</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Stoppen</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Het exporteren stoppen; er blijft geen half bestand achter</source>
        <translation>إيقاف التصدير؛ لن يبقى ملف ناقص</translation>
    </message>
    <message>
        <source>Alle kinderen</source>
        <translation>كل الأطفال</translation>
    </message>
    <message>
        <source>Alle resultaten van %1 wissen</source>
        <translation>حذف كل نتائج %1</translation>
    </message>
    <message>
        <source>Kies eerst een kind</source>
        <translation>اختر طفلًا أولًا</translation>
    </message>
    <message>
        <source>Bezig met lezen…</source>
        <translation>جارٍ القراءة…</translation>
    </message>
    <message>
        <source>Bezig met exporteren…</source>
        <translation>جارٍ التصدير…</translation>
    </message>
</context>
<context>
    <name>resultsview::QtViewDialogs</name>
    <message>
        <source>&amp;Ja, wissen</source>
        <translation>&amp;نعم، احذف</translation>
    </message>
    <message>
        <source>&amp;Nee</source>
        <translation>&amp;لا</translation>
    </message>
    <message>
        <source>CSV-bestanden (*.csv);;Alle bestanden (*)</source>
        <translation>ملفات CSV (*.csv);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Opslaan</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Bestandsnaam:</source>
        <translation>اسم الملف:</translation>
    </message>
    <message>
        <source>Map:</source>
        <translation>المجلد:</translation>
    </message>
    <message>
        <source>Soort:</source>
        <translation>النوع:</translation>
    </message>
</context>
<context>
    <name>resultsview::ResultsSource</name>
    <message>
        <source>exporteren kan hier niet</source>
        <translation>التصدير غير ممكن هنا</translation>
    </message>
</context>
<context>
    <name>resultsview::ResultsWindow</name>
    <message>
        <source>Telkiran – Resultaten</source>
        <translation>Telkiran – النتائج</translation>
    </message>
    <message>
        <source>Per dag</source>
        <translation>يومًا بيوم</translation>
    </message>
    <message>
        <source>Welke getallen zijn moeilijk?</source>
        <translation>ما الأعداد الصعبة؟</translation>
    </message>
    <message>
        <source>De resultaten van %1 konden niet gewist worden.</source>
        <translation>تعذّر حذف نتائج %1.</translation>
    </message>
    <message>
        <source>Resultaten wissen</source>
        <translation>حذف النتائج</translation>
    </message>
    <message>
        <source>%1 heeft hier nog geen oefeningen gedaan.</source>
        <translation>لا توجد هنا تمارين لـ%1 بعد.</translation>
    </message>
    <message>
        <source>Hier zijn nog geen oefeningen bewaard.</source>
        <translation>لم تُحفظ أي تمارين هنا بعد.</translation>
    </message>
    <message>
        <source>%1 heeft gespeeld op %2.</source>
        <translation>لعب %1 يوم %2.</translation>
    </message>
    <message>
        <source>1 kind samen, gespeeld op %1.</source>
        <translation>طفل واحد إجمالًا، اللعب يوم %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n kinderen samen, gespeeld op %1.</source>
        <translation>
            <numerusform>عدد الأطفال: %Ln، اللعب يوم %1.</numerusform>
            <numerusform>عدد الأطفال: %Ln، اللعب يوم %1.</numerusform>
            <numerusform>عدد الأطفال: %Ln، اللعب يوم %1.</numerusform>
            <numerusform>عدد الأطفال: %Ln، اللعب يوم %1.</numerusform>
            <numerusform>عدد الأطفال: %Ln، اللعب يوم %1.</numerusform>
            <numerusform>عدد الأطفال: %Ln، اللعب يوم %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 heeft gespeeld van %2 tot %3.</source>
        <translation>لعب %1 من %2 إلى %3.</translation>
    </message>
    <message>
        <source>1 kind samen, gespeeld van %1 tot %2.</source>
        <translation>طفل واحد إجمالًا، اللعب من %1 إلى %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n kinderen samen, gespeeld van %1 tot %2.</source>
        <translation>
            <numerusform>عدد الأطفال: %Ln، اللعب من %1 إلى %2.</numerusform>
            <numerusform>عدد الأطفال: %Ln، اللعب من %1 إلى %2.</numerusform>
            <numerusform>عدد الأطفال: %Ln، اللعب من %1 إلى %2.</numerusform>
            <numerusform>عدد الأطفال: %Ln، اللعب من %1 إلى %2.</numerusform>
            <numerusform>عدد الأطفال: %Ln، اللعب من %1 إلى %2.</numerusform>
            <numerusform>عدد الأطفال: %Ln، اللعب من %1 إلى %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Resultaten exporteren</source>
        <translation>تصدير النتائج</translation>
    </message>
    <message numerus="yes">
        <source>%1 oefeningen (ook de gestopte) staan nu in
%2</source>
        <translation>
            <numerusform>التمارين (ومنها المتوقفة): %1، وهي الآن في
%2</numerusform>
            <numerusform>التمارين (ومنها المتوقفة): %1، وهي الآن في
%2</numerusform>
            <numerusform>التمارين (ومنها المتوقفة): %1، وهي الآن في
%2</numerusform>
            <numerusform>التمارين (ومنها المتوقفة): %1، وهي الآن في
%2</numerusform>
            <numerusform>التمارين (ومنها المتوقفة): %1، وهي الآن في
%2</numerusform>
            <numerusform>التمارين (ومنها المتوقفة): %1، وهي الآن في
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Exporteren is niet gelukt.
%1</source>
        <translation>فشل التصدير.
%1</translation>
    </message>
    <message>
        <source>Alle resultaten van %1 wissen?

Dit kan niet ongedaan gemaakt worden. Wilt u ze bewaren, kies dan eerst &apos;Exporteren (CSV)&apos;.</source>
        <translation>حذف كل نتائج %1؟

لا يمكن التراجع عن ذلك. لحفظها اختر أولًا «تصدير (CSV)».</translation>
    </message>
</context>
<context>
    <name>resultsview::ServerSource</name>
    <message>
        <source>De resultaten van de klas konden niet gelezen worden: deze login mag de resultaten van de klas niet lezen (die van de juf of de meester wel).</source>
        <translation>تعذّرت قراءة نتائج الصف: لا يحق لهذا الحساب قراءة نتائج الصف (حساب المعلم يحق له ذلك).</translation>
    </message>
    <message>
        <source>De resultaten van de klas konden niet gelezen worden: %1</source>
        <translation>تعذّرت قراءة نتائج الصف: %1</translation>
    </message>
</context>
<context>
    <name>resultsview::SessionPanel</name>
    <message>
        <source>PRIMA</source>
        <translation>أحسنت</translation>
    </message>
    <message>
        <source>OEPS</source>
        <translation>أوه</translation>
    </message>
    <message>
        <source>SORRY</source>
        <translation>للأسف</translation>
    </message>
    <message>
        <source>gestopt</source>
        <extracomment>An exercise left unfinished (the game left or set anew).</extracomment>
        <translation>متوقف</translation>
    </message>
    <message>
        <source>Laatste keer</source>
        <translation>آخر مرة</translation>
    </message>
    <message>
        <source>Oefeningen van de laatste keer</source>
        <translation>تمارين آخر مرة</translation>
    </message>
    <message>
        <source>Getal</source>
        <extracomment>The columns of the last session&apos;s list: the number asked, the cards picked, how it ended, the time.</extracomment>
        <translation>العدد</translation>
    </message>
    <message>
        <source>Gekozen</source>
        <translation>المختار</translation>
    </message>
    <message>
        <source>Uitkomst</source>
        <translation>النتيجة</translation>
    </message>
    <message>
        <source>Tijd</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Nog niet gespeeld.</source>
        <translation>لم يُلعب بعد.</translation>
    </message>
    <message>
        <source>1 oefening</source>
        <extracomment>The exercises of the last session; &quot;%1&quot; is their number.</extracomment>
        <translation>تمرين واحد</translation>
    </message>
    <message numerus="yes">
        <source>%1 oefeningen</source>
        <translation>
            <numerusform>%1 تمرين</numerusform>
            <numerusform>%1 تمرين</numerusform>
            <numerusform>%1 تمارين</numerusform>
            <numerusform>%1 تمارين</numerusform>
            <numerusform>%1 تمرينًا</numerusform>
            <numerusform>%1 تمرين</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>The last session: when, and how many exercises.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 · %2 · %3</source>
        <extracomment>The last session of all children: whose, when, and how many exercises.</extracomment>
        <translation>%1 · %2 · %3</translation>
    </message>
</context>
<context>
    <name>resultsview::SummaryPanel</name>
    <message>
        <source>tot 10</source>
        <translation>حتى 10</translation>
    </message>
    <message>
        <source>10 tot 20</source>
        <translation>من 10 إلى 20</translation>
    </message>
    <message>
        <source>zonder klok</source>
        <translation>بلا ساعة</translation>
    </message>
    <message>
        <source>tegen de tijd</source>
        <translation>مع الساعة</translation>
    </message>
    <message>
        <source>speeldagen</source>
        <translation>أيام اللعب</translation>
    </message>
    <message>
        <source>oefeningen</source>
        <translation>التمارين</translation>
    </message>
    <message>
        <source>opgelost</source>
        <translation>محلولة</translation>
    </message>
    <message>
        <source>tijd per som</source>
        <translation>زمن المسألة</translation>
    </message>
    <message>
        <source>Hoeveel en hoe goed</source>
        <translation>كم وكيف</translation>
    </message>
    <message>
        <source>De mediaan: de helft van de opgeloste sommen ging sneller, de helft langzamer.</source>
        <translation>الوسيط: نصف المسائل المحلولة كان أسرع ونصفها أبطأ.</translation>
    </message>
    <message>
        <source>Afgemaakte oefeningen; daarnaast %1 gestopt (het spel verlaten of opnieuw ingesteld)</source>
        <translation>التمارين المكتملة؛ وإلى جانبها %1 متوقفة (تُركت اللعبة أو أُعيد ضبطها)</translation>
    </message>
    <message>
        <source>Afgemaakte oefeningen</source>
        <translation>التمارين المكتملة</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A row and a column of the table, for a screen reader: &quot;tot 10, oefeningen&quot;.</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>op jouw niveau</source>
        <translation>على مستواك</translation>
    </message>
</context>
<context>
    <name>resultsview::TargetGrid</name>
    <message>
        <source>Welke getallen zijn moeilijk</source>
        <translation>ما الأعداد الصعبة</translation>
    </message>
    <message>
        <source>bijna altijd goed</source>
        <extracomment>The legend under the numbers: how often one was solved (green, yellow, red).</extracomment>
        <translation>صحيح دائمًا تقريبًا</translation>
    </message>
    <message>
        <source>soms fout</source>
        <translation>خطأ أحيانًا</translation>
    </message>
    <message>
        <source>vaak fout</source>
        <translation>خطأ غالبًا</translation>
    </message>
    <message>
        <source>lang = traag</source>
        <extracomment>The legend under the numbers: a long bar means slow.</extracomment>
        <translation>طويل = بطيء</translation>
    </message>
</context>
<context>
    <name>resultsview::TargetTile</name>
    <message>
        <source>%1: niet geoefend</source>
        <translation>%1: لم يُتدرَّب عليه</translation>
    </message>
    <message>
        <source>%1 is nog niet gevraagd</source>
        <translation>لم يُطلب %1 بعد</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 keer, %3 opgelost, tijd %4</source>
        <extracomment>For a screen reader: the number, how often it was asked, the share solved, the usual time.</extracomment>
        <translation>
            <numerusform>%1: عدد المرات %2، محلول %3، الوقت %4</numerusform>
            <numerusform>%1: عدد المرات %2، محلول %3، الوقت %4</numerusform>
            <numerusform>%1: عدد المرات %2، محلول %3، الوقت %4</numerusform>
            <numerusform>%1: عدد المرات %2، محلول %3، الوقت %4</numerusform>
            <numerusform>%1: عدد المرات %2، محلول %3، الوقت %4</numerusform>
            <numerusform>%1: عدد المرات %2، محلول %3، الوقت %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Getal %1
%2 keer gevraagd
%3 keer opgelost (%4)
meestal klaar in %5 (mediaan)</source>
        <translation>
            <numerusform>العدد %1
طُلب: %2
حُلّ: %3 (%4)
عادةً ينتهي في %5 (الوسيط)</numerusform>
            <numerusform>العدد %1
طُلب: %2
حُلّ: %3 (%4)
عادةً ينتهي في %5 (الوسيط)</numerusform>
            <numerusform>العدد %1
طُلب: %2
حُلّ: %3 (%4)
عادةً ينتهي في %5 (الوسيط)</numerusform>
            <numerusform>العدد %1
طُلب: %2
حُلّ: %3 (%4)
عادةً ينتهي في %5 (الوسيط)</numerusform>
            <numerusform>العدد %1
طُلب: %2
حُلّ: %3 (%4)
عادةً ينتهي في %5 (الوسيط)</numerusform>
            <numerusform>العدد %1
طُلب: %2
حُلّ: %3 (%4)
عادةً ينتهي في %5 (الوسيط)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>resultsview::ViewControls</name>
    <message>
        <source>%1: %2</source>
        <extracomment>For a screen reader: a figure&apos;s caption, then the figure (&quot;oefeningen: 40&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>scores::TopTenScreen</name>
    <message>
        <source>  VELKO  -  DE  TOP  10</source>
        <translation>  VELKO  -  أفضل  10</translation>
    </message>
    <message>
        <source>Gebruikers :</source>
        <translation>اللاعبون :</translation>
    </message>
    <message>
        <source>S</source>
        <comment>the heading of the scores: the first letter of the word in the legend</comment>
        <translation>ن</translation>
    </message>
    <message>
        <source>N</source>
        <comment>the heading of the levels: the first letter of the word in the legend</comment>
        <translation>م</translation>
    </message>
    <message>
        <source>S = Score</source>
        <translation>ن = النقاط</translation>
    </message>
    <message>
        <source>N = Niveau</source>
        <translation>م = المستوى</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>voice::EspeakSpeaker</name>
    <message>
        <source>Voorlezen kan niet: de spraakbibliotheek van espeak-ng (libespeak-ng1) ontbreekt.</source>
        <translation>القراءة بصوت عالٍ غير ممكنة: مكتبة الكلام espeak-ng ‏(libespeak-ng1) غير موجودة.</translation>
    </message>
    <message>
        <source>Voorlezen kan niet: de stemmen van espeak-ng (espeak-ng-data) ontbreken.</source>
        <translation>القراءة بصوت عالٍ غير ممكنة: أصوات espeak-ng ‏(espeak-ng-data) غير موجودة.</translation>
    </message>
    <message>
        <source>Voorlezen kan niet: er is geen Nederlandse stem (espeak-ng-data).</source>
        <translation>القراءة بصوت عالٍ غير ممكنة: لا يوجد صوت عربي (espeak-ng-data).</translation>
    </message>
    <message>
        <source>Voorlezen kan niet: er is geen geluidsapparaat.</source>
        <translation>القراءة بصوت عالٍ غير ممكنة: لا يوجد جهاز صوت.</translation>
    </message>
</context>
<context>
    <name>voice::Spoken</name>
    <message>
        <source>Maak %1.</source>
        <extracomment>Said at every deal: the number the child is to make, in words.</extracomment>
        <translation>اصنع %1.</translation>
    </message>
</context>
</TS>
