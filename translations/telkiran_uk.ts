<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="nl">
<context>
    <name>app::ContactInfo</name>
    <message>
        <source>Een bedenking, een vraagje, ... voor KOLMAR.</source>
        <translation>Думка, запитання, ... для KOLMAR.</translation>
    </message>
</context>
<context>
    <name>app::FarewellScreen</name>
    <message>
        <source>Vond je het de moeite waard ?                  Fijn zo !                Bedankt voor je moeite en ...          tot een volgende keer !</source>
        <extracomment>Word-wrapped in a narrow box: the runs of blanks put each sentence on a line of its own.</extracomment>
        <translation>Тобі сподобалось ?
Чудово !
Дякуємо за гру і ...
до наступної зустрічі !</translation>
    </message>
    <message>
        <source>Bedankt,</source>
        <translation>Дякуємо,</translation>
    </message>
    <message>
        <source>vriendje</source>
        <translation>друже</translation>
    </message>
</context>
<context>
    <name>app::GrownUpCheck</name>
    <message>
        <source>voor de juf of de meester </source>
        <translation>для вчителя </translation>
    </message>
    <message>
        <source>Deze vraag is voor een grote mens.</source>
        <translation>Це питання для дорослого.</translation>
    </message>
    <message>
        <source>Dat klopt niet. Probeer deze som.</source>
        <translation>Неправильно. Спробуйте цей приклад.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Terug</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Hoeveel is %1 x %2 ?</source>
        <translation>Скільки буде %1 x %2 ?</translation>
    </message>
</context>
<context>
    <name>app::InfoScreen</name>
    <message>
        <source>   KOLMAR - Uw partner in educatieve software</source>
        <translation>   KOLMAR - Ваш партнер у навчальних програмах</translation>
    </message>
    <message>
        <source>GEBRUIKSOVEREENKOMST

Deze software is gratis. De volledige tekst van de overeenkomst ontbreekt in deze versie.</source>
        <translation>УГОДА ПРО ВИКОРИСТАННЯ

Ця програма безкоштовна. Повного тексту угоди в цій версії немає.</translation>
    </message>
    <message>
        <source>E-mail : </source>
        <translation>Пошта : </translation>
    </message>
    <message>
        <source>Website : </source>
        <translation>Сайт : </translation>
    </message>
    <message>
        <source>GEBRUIKSOVEREENKOMST</source>
        <translation>УГОДА ПРО ВИКОРИСТАННЯ</translation>
    </message>
    <message>
        <source>Ik heb de overeenkomst gelezen en ga &amp;akkoord</source>
        <translation>Я прочитав угоду і &amp;погоджуюся</translation>
    </message>
</context>
<context>
    <name>app::Quit</name>
    <message>
        <source>Wil je de 10 hoogste scores zien ?</source>
        <translation>Хочеш побачити 10 найкращих результатів ?</translation>
    </message>
    <message>
        <source>EINDE VAN &apos;TELKIRAN&apos;.</source>
        <translation>КІНЕЦЬ &apos;TELKIRAN&apos;.</translation>
    </message>
</context>
<context>
    <name>app::SplashScreen</name>
    <message>
        <source>JE NAAM IS ...</source>
        <translation>ТЕБЕ ЗВАТИ ...</translation>
    </message>
    <message>
        <source>Vul even je naam in. (maximum 15 tekens a.u.b.)<byte value="xd"/>
<byte value="xd"/>
Gebruik in dit scherm even de knop &apos;HELP&apos;<byte value="xd"/>
voor iets meer uitleg bij dit programma.</source>
        <extracomment>The name prompt; a CR LF pair breaks a line.</extracomment>
        <translation>Напиши своє ім&apos;я. (не більше 15 знаків, будь ласка)<byte value="xd"/>
<byte value="xd"/>
Натисни на цьому екрані кнопку &apos;ДОПОМОГА&apos;,<byte value="xd"/>
щоб дізнатися більше про цю програму.</translation>
    </message>
    <message>
        <source>Versie 1.0</source>
        <translation>Версія 1.0</translation>
    </message>
    <message>
        <source> DEZE SOFTWARE IS &quot;FREEWARE&quot; (GRATIS).</source>
        <translation> ЦЕ &quot;FREEWARE&quot; (БЕЗКОШТОВНО).</translation>
    </message>
    <message>
        <source>KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP &quot;INFO KOLMAR&quot; VOOR MEER UITLEG.</source>
        <translation>НА НАСТУПНОМУ ЕКРАНІ НАТИСНИ В МЕНЮ &quot;INFO KOLMAR&quot;, ЩОБ ДІЗНАТИСЯ БІЛЬШЕ.</translation>
    </message>
    <message>
        <source>Met dank aan : All Internet Community - ...</source>
        <translation>Дякуємо : All Internet Community - ...</translation>
    </message>
</context>
<context>
    <name>game::GameScreen</name>
    <message>
        <source>klaveren</source>
        <translation>трефа</translation>
    </message>
    <message>
        <source>schoppen</source>
        <translation>піка</translation>
    </message>
    <message>
        <source>harten</source>
        <translation>чирва</translation>
    </message>
    <message>
        <source>ruiten</source>
        <translation>бубна</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Почати</translation>
    </message>
    <message>
        <source>tegen de tijd </source>
        <translation>на час </translation>
    </message>
    <message>
        <source>10 seconden</source>
        <translation>10 секунд</translation>
    </message>
    <message>
        <source>de stem </source>
        <translation>голос </translation>
    </message>
    <message>
        <source>voorlezen</source>
        <translation>читай мені</translation>
    </message>
    <message>
        <source>welk getal ? </source>
        <translation>які числа ? </translation>
    </message>
    <message>
        <source>tussen 1 en 10</source>
        <translation>від 1 до 10</translation>
    </message>
    <message>
        <source>tussen 10 en 20</source>
        <translation>від 10 до 20</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>de taal </source>
        <translation>мова </translation>
    </message>
    <message>
        <source>een dier in de wei</source>
        <translation>тварина на лузі</translation>
    </message>
    <message>
        <source>je punten :</source>
        <translation>твої бали :</translation>
    </message>
    <message>
        <source>Over KOLMAR</source>
        <translation>Про KOLMAR</translation>
    </message>
    <message>
        <source>MUZIEK : aan / uit</source>
        <translation>МУЗИКА : увімк. / вимк.</translation>
    </message>
    <message>
        <source>ACHTERGRONDMUZIEK : maak je keuze</source>
        <translation>ФОНОВА МУЗИКА : обери</translation>
    </message>
    <message>
        <source>HELP : Uitleg</source>
        <translation>ДОПОМОГА : Пояснення</translation>
    </message>
    <message>
        <source>INSTELLINGEN</source>
        <translation>НАЛАШТУВАННЯ</translation>
    </message>
    <message>
        <source>AFSLUITEN</source>
        <translation>ВИХІД</translation>
    </message>
    <message>
        <source>oefening :</source>
        <translation>завдання :</translation>
    </message>
    <message>
        <source>Je hebt nu al : </source>
        <translation>У тебе вже : </translation>
    </message>
    <message>
        <source>Klik op de kaarten en maak het getal</source>
        <translation>Натискай на карти і склади число</translation>
    </message>
    <message>
        <source>Je hebt nog</source>
        <translation>У тебе ще</translation>
    </message>
    <message>
        <source>je hebt nu al: %1</source>
        <translation>у тебе вже: %1</translation>
    </message>
    <message>
        <source>oefening: %1</source>
        <translation>завдання: %1</translation>
    </message>
    <message>
        <source>je punten: %1</source>
        <translation>твої бали: %1</translation>
    </message>
    <message>
        <source>het getal: %1</source>
        <translation>число: %1</translation>
    </message>
    <message>
        <source>je hebt nog %1 %2</source>
        <extracomment>What a screen reader says of the countdown: %1 the seconds left, %2 the words after them.</extracomment>
        <translation>у тебе ще %1 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a card as a screen reader says it: %1 its suit, %2 its value in words</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>omgedraaid</source>
        <translation>перевернута</translation>
    </message>
    <message>
        <source>nog niet gekozen</source>
        <translation>ще не обрана</translation>
    </message>
    <message>
        <source>SORRY !</source>
        <translation>ШКОДА !</translation>
    </message>
    <message>
        <source>PRIMA !</source>
        <translation>ЧУДОВО !</translation>
    </message>
    <message>
        <source>OEPS !</source>
        <translation>ОЙ !</translation>
    </message>
    <message>
        <source>een lachend gezicht: goed zo</source>
        <translation>усміхнене личко: молодець</translation>
    </message>
    <message>
        <source>een droevig gezicht: helaas</source>
        <translation>сумне личко: шкода</translation>
    </message>
</context>
<context>
    <name>game::Play</name>
    <message numerus="yes">
        <source>seconden over</source>
        <comment>after the big number of seconds left, without the number: a form for each plural form of it</comment>
        <translation>
            <numerusform>секунда</numerusform>
            <numerusform>секунди</numerusform>
            <numerusform>секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Je hebt het getal %1 JUIST gevonden.<byte value="xd"/>
<byte value="xd"/>
Probeer het volgende getal eens te maken.</source>
        <translation>Ти склав число %1 ПРАВИЛЬНО.<byte value="xd"/>
<byte value="xd"/>
Спробуй тепер скласти наступне число.</translation>
    </message>
    <message>
        <source>Je hebt het getal %1 NIET JUIST gevonden.<byte value="xd"/>
<byte value="xd"/>
Je hebt nu %2 gemaakt, maar we zochten %1.<byte value="xd"/>
<byte value="xd"/>
Probeer het volgende getal eens te maken.</source>
        <extracomment>%1 the number to make, %2 the total made.</extracomment>
        <translation>Ти НЕ склав число %1 правильно.<byte value="xd"/>
<byte value="xd"/>
У тебе вийшло %2, а ми шукали %1.<byte value="xd"/>
<byte value="xd"/>
Спробуй тепер скласти наступне число.</translation>
    </message>
    <message>
        <source>Je tijd is verstreken.</source>
        <translation>Твій час вийшов.</translation>
    </message>
</context>
<context>
    <name>help::HelpScreen</name>
    <message>
        <source>   UITLEG  BIJ  TELKIRAN</source>
        <translation>   ДОВІДКА  TELKIRAN</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kan niet gelezen worden.
Het programma stopt.</source>
        <translation>Файл &quot;%1&quot; не вдається прочитати.
Програма завершує роботу.</translation>
    </message>
</context>
<context>
    <name>host::Dialogs</name>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Так</translation>
    </message>
    <message>
        <source>&amp;Nee</source>
        <translation>&amp;Ні</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>host::NamePrompt</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>host::Pictures</name>
    <message>
        <source>te weinig geheugen</source>
        <translation>замало пам&apos;яті</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kan niet gelezen worden (%2).
Het programma stopt.</source>
        <translation>Файл &quot;%1&quot; не вдається прочитати (%2).
Програма завершує роботу.</translation>
    </message>
    <message>
        <source>het bestand is niet compleet</source>
        <translation>файл неповний</translation>
    </message>
    <message>
        <source>geen afbeelding</source>
        <translation>це не зображення</translation>
    </message>
    <message>
        <source>het bestand ontbreekt</source>
        <translation>файлу немає</translation>
    </message>
</context>
<context>
    <name>music::MusicChooser</name>
    <message>
        <source>even dansen ?</source>
        <translation>потанцюймо ?</translation>
    </message>
    <message>
        <source>Iers deuntje 1</source>
        <translation>Ірландська мелодія 1</translation>
    </message>
    <message>
        <source>kleine symfonie</source>
        <translation>маленька симфонія</translation>
    </message>
    <message>
        <source>Iers deuntje 2</source>
        <translation>Ірландська мелодія 2</translation>
    </message>
    <message>
        <source>piano-muziek</source>
        <translation>музика фортепіано</translation>
    </message>
    <message>
        <source>regendansje</source>
        <translation>танець дощу</translation>
    </message>
    <message>
        <source>Iers deuntje 3</source>
        <translation>Ірландська мелодія 3</translation>
    </message>
    <message>
        <source> Kies de muziek :</source>
        <translation> Обери музику :</translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>scores::TopTenScreen</name>
    <message>
        <source>  VELKO  -  DE  TOP  10</source>
        <translation>  VELKO  -  ТОП  10</translation>
    </message>
    <message>
        <source>Gebruikers :</source>
        <translation>Гравці :</translation>
    </message>
    <message>
        <source>S</source>
        <comment>the heading of the scores: the first letter of the word in the legend</comment>
        <translation>Б</translation>
    </message>
    <message>
        <source>N</source>
        <comment>the heading of the levels: the first letter of the word in the legend</comment>
        <translation>Р</translation>
    </message>
    <message>
        <source>S = Score</source>
        <translation>Б = Бали</translation>
    </message>
    <message>
        <source>N = Niveau</source>
        <translation>Р = Рівень</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>voice::EspeakSpeaker</name>
    <message>
        <source>Voorlezen kan niet: de spraakbibliotheek van espeak-ng (libespeak-ng1) ontbreekt.</source>
        <translation>Читання вголос неможливе: немає мовної бібліотеки espeak-ng (libespeak-ng1).</translation>
    </message>
    <message>
        <source>Voorlezen kan niet: de stemmen van espeak-ng (espeak-ng-data) ontbreken.</source>
        <translation>Читання вголос неможливе: немає голосів espeak-ng (espeak-ng-data).</translation>
    </message>
    <message>
        <source>Voorlezen kan niet: er is geen Nederlandse stem (espeak-ng-data).</source>
        <translation>Читання вголос неможливе: немає українського голосу (espeak-ng-data).</translation>
    </message>
    <message>
        <source>Voorlezen kan niet: er is geen geluidsapparaat.</source>
        <translation>Читання вголос неможливе: немає звукового пристрою.</translation>
    </message>
</context>
<context>
    <name>voice::Spoken</name>
    <message>
        <source>Maak %1.</source>
        <extracomment>Said at every deal: the number the child is to make, in words.</extracomment>
        <translation>Склади %1.</translation>
    </message>
</context>
</TS>
