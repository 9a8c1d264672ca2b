<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="nl">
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
        <source>een dier in de wei</source>
        <translation>حيوان في المرعى</translation>
    </message>
    <message>
        <source>je punten :</source>
        <translation>نقاطك :</translation>
    </message>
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
