<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="nl">
<context>
    <name>adaptive::Growth</name>
    <message>
        <source>%1 met twee getallen</source>
        <extracomment>A sum the game deals: the target, made with two of the cards (hidden numbers).</extracomment>
        <translation>%1 із двох чисел</translation>
    </message>
    <message>
        <source>%1 met drie getallen</source>
        <extracomment>A sum the game deals: the target, made with three of the cards (hidden numbers).</extracomment>
        <translation>%1 із трьох чисел</translation>
    </message>
    <message>
        <source>%1 met vier getallen</source>
        <extracomment>A sum the game deals: the target, made with four of the cards (hidden numbers).</extracomment>
        <translation>%1 із чотирьох чисел</translation>
    </message>
    <message>
        <source>nog niet gespeeld</source>
        <extracomment>Where a child stands in the practice at its own level, for its parents.</extracomment>
        <translation>ще не було гри</translation>
    </message>
    <message>
        <source>zeker tot 20: alles</source>
        <extracomment>Every target from 2 to 20 is solved with certainty.</extracomment>
        <translation>усе засвоєно до 20</translation>
    </message>
    <message>
        <source>zeker tot %1</source>
        <extracomment>Every target from 2 up to %1 is solved with certainty.</extracomment>
        <translation>засвоєно до %1</translation>
    </message>
    <message numerus="yes">
        <source>zeker tot %1, bezig met %2</source>
        <extracomment>%1: every target up to it is sure; %2: the one to three targets just above it the child is learning now (&quot;9 en 10&quot;); the plural follows how many there are.</extracomment>
        <translation>
            <numerusform>засвоєно до %1, тренує %2</numerusform>
            <numerusform>засвоєно до %1, тренує %2</numerusform>
            <numerusform>засвоєно до %1, тренує %2</numerusform>
        </translation>
    </message>
    <message>
        <source>nog niets zeker</source>
        <extracomment>Not even the target 2 is solved with certainty yet.</extracomment>
        <translation>ще нічого не засвоєно</translation>
    </message>
    <message numerus="yes">
        <source>nog niets zeker, bezig met %1</source>
        <extracomment>No target is sure yet; %1: the one to three targets the child is learning now (&quot;2, 3 en 4&quot;).</extracomment>
        <translation>
            <numerusform>ще нічого, тренує %1</numerusform>
            <numerusform>ще нічого, тренує %1</numerusform>
            <numerusform>ще нічого, тренує %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>Telkiran, an arithmetic card game for young children.</source>
        <translation>Telkiran, карткова гра з лічби для малих дітей.</translation>
    </message>
    <message>
        <source>Opens the grown-ups&apos; view of the results (&quot;Resultaten&quot;).</source>
        <translation>Відкриває перегляд результатів для дорослих («Результати»).</translation>
    </message>
    <message>
        <source>Writes every exercise to FILE as CSV, then ends: the class&apos;s exercises from the classroom server when one is set up (results/database), else those kept on this computer.</source>
        <extracomment>The value FILE of --export-csv is named in the text too.</extracomment>
        <translation>Записує кожну вправу у ФАЙЛ як CSV і завершує роботу: вправи класу з сервера класу, якщо його налаштовано (results/database), інакше ті, що збережені на цьому комп&apos;ютері.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ФАЙЛ</translation>
    </message>
    <message>
        <source>--export-csv needs a file name, for example: %1 --export-csv resultaten.csv</source>
        <translation>--export-csv потребує назви файлу, наприклад: %1 --export-csv results.csv</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for the options.</source>
        <translation>%1: %2
Спробуйте &apos;%1 --help&apos;, щоб побачити параметри.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1%2&apos;.</source>
        <translation>невідомий параметр &apos;%1%2&apos;.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>неочікуваний аргумент &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>telkiran: the results could not be exported: %1</source>
        <translation>telkiran: не вдалося експортувати результати: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 exercises written to %2</source>
        <translation>
            <numerusform>%1 вправу записано до %2</numerusform>
            <numerusform>%1 вправи записано до %2</numerusform>
            <numerusform>%1 вправ записано до %2</numerusform>
        </translation>
    </message>
    <message>
        <source>the classroom server (%1): %2</source>
        <translation>сервер класу (%1): %2</translation>
    </message>
</context>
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
    <name>app::Program</name>
    <message>
        <source>Voorlezen kan niet: dit spel heeft geen stem.</source>
        <translation>Читання вголос неможливе: ця гра не має голосу.</translation>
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
        <source>een dier in de wei</source>
        <translation>тварина на лузі</translation>
    </message>
    <message>
        <source>je punten :</source>
        <translation>твої бали :</translation>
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
    <name>game::IconBar</name>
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
    <name>game::SettingsPanel</name>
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
        <source>op jouw niveau</source>
        <translation>на твоєму рівні</translation>
    </message>
    <message>
        <source>Het spel kiest de sommen</source>
        <translation>Гра сама вибирає приклади</translation>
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
    <name>results::Store</name>
    <message>
        <source>De resultaten konden niet gelezen worden: een ander programma houdt %1 bezet.</source>
        <translation>Не вдалося прочитати результати: інша програма зайняла %1.</translation>
    </message>
    <message>
        <source>De resultaten konden niet gelezen worden: %1 is beschadigd.</source>
        <translation>Не вдалося прочитати результати: %1 пошкоджено.</translation>
    </message>
    <message>
        <source>De resultaten konden niet gelezen worden: %1 is gemaakt door een nieuwere versie van Telkiran.</source>
        <translation>Не вдалося прочитати результати: %1 створено новішою версією Telkiran.</translation>
    </message>
    <message>
        <source>De resultaten konden niet gelezen worden: %1 is geen resultatenbestand van Telkiran.</source>
        <translation>Не вдалося прочитати результати: %1 не є файлом результатів Telkiran.</translation>
    </message>
    <message>
        <source>De resultaten konden niet gelezen worden: %1 is een map en geen bestand.</source>
        <translation>Не вдалося прочитати результати: %1 — це тека, а не файл.</translation>
    </message>
    <message>
        <source>De resultaten konden niet gelezen worden: %1 kon niet gelezen worden.</source>
        <translation>Не вдалося прочитати результати: не вдалося прочитати %1.</translation>
    </message>
    <message>
        <source>De resultaten kunnen niet bewaard worden: ook het nieuwe bestand %1 raakt beschadigd. Is de schijf in orde?</source>
        <translation>Неможливо зберегти результати: новий файл %1 теж пошкоджується. Чи справний диск?</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: een ander programma houdt %1 bezet.</source>
        <translation>Не вдалося зберегти результати: інша програма зайняла %1.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: %1 mag niet beschreven worden.</source>
        <translation>Не вдалося зберегти результати: до %1 не можна записувати.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: %1 is gemaakt door een nieuwere versie van Telkiran.</source>
        <translation>Не вдалося зберегти результати: %1 створено новішою версією Telkiran.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: %1 is geen resultatenbestand van Telkiran.</source>
        <translation>Не вдалося зберегти результати: %1 не є файлом результатів Telkiran.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: %1 is een map en geen bestand.</source>
        <translation>Не вдалося зберегти результати: %1 — це тека, а не файл.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: de map %1 kon niet gemaakt worden.</source>
        <translation>Не вдалося зберегти результати: не вдалося створити теку %1.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: %1 kon niet geopend worden.</source>
        <translation>Не вдалося зберегти результати: не вдалося відкрити %1.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: %1 is beschadigd en kon niet apart gezet worden.</source>
        <translation>Не вдалося зберегти результати: %1 пошкоджено, і його не вдалося відкласти.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: de schijf is vol.</source>
        <translation>Не вдалося зберегти результати: диск заповнений.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: schrijven naar %1 is mislukt.</source>
        <translation>Не вдалося зберегти результати: не вдалося записати до %1.</translation>
    </message>
    <message>
        <source>Een beschadigd bestand met resultaten is apart gezet als %1. Nieuwe resultaten worden in een nieuw bestand bewaard.</source>
        <translation>Пошкоджений файл результатів відкладено як %1. Нові результати зберігаються в новому файлі.</translation>
    </message>
</context>
<context>
    <name>resultsview::DayChart</name>
    <message>
        <source>Oefeningen per dag</source>
        <translation>Вправи за день</translation>
    </message>
    <message>
        <source>Nog geen oefeningen</source>
        <translation>Ще немає вправ</translation>
    </message>
    <message numerus="yes">
        <source>%n dagen van %1 tot %2, meestal %3 oefeningen per dag, %4 opgelost</source>
        <extracomment>For a screen reader: %n days, from %1 to %2, usually %3 exercises a day, %4 of them solved.</extracomment>
        <translation>
            <numerusform>%Ln день з %1 до %2, зазвичай %3 вправ на день, %4 розв&apos;язано</numerusform>
            <numerusform>%Ln дні з %1 до %2, зазвичай %3 вправ на день, %4 розв&apos;язано</numerusform>
            <numerusform>%Ln днів з %1 до %2, зазвичай %3 вправ на день, %4 розв&apos;язано</numerusform>
        </translation>
    </message>
    <message>
        <source>oefeningen per dag</source>
        <extracomment>The chart&apos;s legend: the bars.</extracomment>
        <translation>вправ за день</translation>
    </message>
    <message>
        <source>opgelost</source>
        <translation>розв&apos;язано</translation>
    </message>
    <message>
        <source>d/M</source>
        <extracomment>A day under the chart&apos;s bars (QDate&apos;s format): d the day, M the month.</extracomment>
        <translation>d.M</translation>
    </message>
    <message numerus="yes">
        <source>%1
%2 oefeningen, %3 opgelost</source>
        <extracomment>A day of the chart: the day, then %2 exercises, %3 of them solved.</extracomment>
        <translation>
            <numerusform>%1
%2 вправа, %3 розв&apos;язано</numerusform>
            <numerusform>%1
%2 вправи, %3 розв&apos;язано</numerusform>
            <numerusform>%1
%2 вправ, %3 розв&apos;язано</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>resultsview::Format</name>
    <message>
        <source>%1%</source>
        <extracomment>A share in percent: 73%.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>Seconds, short: 4,2 s.</extracomment>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <extracomment>Minutes and seconds, short: 2 min 5 s.</extracomment>
        <translation>%1 хв %2 с</translation>
    </message>
    <message>
        <source>ddd d MMMM yyyy</source>
        <extracomment>How a day is written (QDate&apos;s format): ddd the day&apos;s short name, d the day, MMMM the month, yyyy the year.</extracomment>
        <translation>ddd, d MMMM yyyy</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A day and its time: %1 the day as written above, %2 the time.</extracomment>
        <translation>%1, %2</translation>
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
        <translation>Поступ</translation>
    </message>
    <message numerus="yes">
        <source>Groen geworden: %1</source>
        <extracomment>The targets the child became sure of since its first day (&quot;8, 9 en 10&quot;); the plural follows how many there are.</extracomment>
        <translation>
            <numerusform>Стало зеленим: %1</numerusform>
            <numerusform>Стали зеленими: %1</numerusform>
            <numerusform>Стали зеленими: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>De eerste dag ook al zeker tot %1</source>
        <extracomment>Nothing new turned green: every target up to %1 was sure on the child&apos;s first day already.</extracomment>
        <translation>Від першого дня засвоєно до %1</translation>
    </message>
    <message>
        <source>Nog geen getal groen geworden</source>
        <translation>Ще жодне число не стало зеленим</translation>
    </message>
    <message>
        <source>Het spel begint met kleine sommen.</source>
        <translation>Гра почне з маленьких прикладів.</translation>
    </message>
    <message>
        <source>Het spel oefent nu: %1</source>
        <extracomment>%1: the sum the game deals the child next, such as &quot;11 met drie getallen&quot;.</extracomment>
        <translation>Зараз гра тренує: %1</translation>
    </message>
    <message>
        <source>Te zien op de computer waar het kind speelt.</source>
        <translation>Видно на комп’ютері, де грає дитина.</translation>
    </message>
    <message>
        <source>Kies een kind: dan staat hier hoe het groeit.</source>
        <translation>Виберіть дитину, і тут буде видно її поступ.</translation>
    </message>
</context>
<context>
    <name>resultsview::HeaderPanel</name>
    <message>
        <source>Exporteren (CSV)…</source>
        <translation>Експорт (CSV)…</translation>
    </message>
    <message numerus="yes">
        <source>%1 oefeningen geschreven</source>
        <translation>
            <numerusform>%1 вправу записано</numerusform>
            <numerusform>%1 вправи записано</numerusform>
            <numerusform>%1 вправ записано</numerusform>
        </translation>
    </message>
    <message>
        <source>Resultaten</source>
        <translation>Результати</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Дитина:</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Дитина</translation>
    </message>
    <message>
        <source>naam typen of kiezen</source>
        <translation>введіть або виберіть ім&apos;я</translation>
    </message>
    <message>
        <source>Alle oefeningen van alle kinderen in één bestand, voor een rekenblad</source>
        <translation>Усі вправи всіх дітей в одному файлі, для електронної таблиці</translation>
    </message>
    <message>
        <source>Resultaten wissen…</source>
        <translation>Стерти результати…</translation>
    </message>
    <message>
        <source>Exporteren</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>Stoppen</source>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source>Het exporteren stoppen; er blijft geen half bestand achter</source>
        <translation>Зупинити експорт; неповний файл не залишиться</translation>
    </message>
    <message>
        <source>Alle kinderen</source>
        <translation>Усі діти</translation>
    </message>
    <message>
        <source>Alle resultaten van %1 wissen</source>
        <translation>Видалити всі результати: %1</translation>
    </message>
    <message>
        <source>Kies eerst een kind</source>
        <translation>Спершу виберіть дитину</translation>
    </message>
    <message>
        <source>Bezig met lezen…</source>
        <translation>Читання…</translation>
    </message>
    <message>
        <source>Bezig met exporteren…</source>
        <translation>Експортування…</translation>
    </message>
</context>
<context>
    <name>resultsview::QtViewDialogs</name>
    <message>
        <source>&amp;Ja, wissen</source>
        <translation>&amp;Так, видалити</translation>
    </message>
    <message>
        <source>&amp;Nee</source>
        <translation>&amp;Ні</translation>
    </message>
    <message>
        <source>CSV-bestanden (*.csv);;Alle bestanden (*)</source>
        <translation>Файли CSV (*.csv);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Opslaan</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Bestandsnaam:</source>
        <translation>Назва файлу:</translation>
    </message>
    <message>
        <source>Map:</source>
        <translation>Тека:</translation>
    </message>
    <message>
        <source>Soort:</source>
        <translation>Тип:</translation>
    </message>
</context>
<context>
    <name>resultsview::ResultsSource</name>
    <message>
        <source>exporteren kan hier niet</source>
        <translation>експорт тут неможливий</translation>
    </message>
</context>
<context>
    <name>resultsview::ResultsWindow</name>
    <message>
        <source>Telkiran – Resultaten</source>
        <translation>Telkiran – Результати</translation>
    </message>
    <message>
        <source>Per dag</source>
        <translation>По днях</translation>
    </message>
    <message>
        <source>Welke getallen zijn moeilijk?</source>
        <translation>Які числа важкі?</translation>
    </message>
    <message>
        <source>De resultaten van %1 konden niet gewist worden.</source>
        <translation>Не вдалося видалити результати: %1.</translation>
    </message>
    <message>
        <source>Resultaten wissen</source>
        <translation>Видалити результати</translation>
    </message>
    <message>
        <source>%1 heeft hier nog geen oefeningen gedaan.</source>
        <translation>Тут ще немає вправ дитини %1.</translation>
    </message>
    <message>
        <source>Hier zijn nog geen oefeningen bewaard.</source>
        <translation>Тут ще не збережено жодної вправи.</translation>
    </message>
    <message>
        <source>%1 heeft gespeeld op %2.</source>
        <translation>Дитина %1 грала %2.</translation>
    </message>
    <message>
        <source>1 kind samen, gespeeld op %1.</source>
        <translation>Разом 1 дитина, грали %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n kinderen samen, gespeeld op %1.</source>
        <translation>
            <numerusform>Разом %Ln дитина, грали %1.</numerusform>
            <numerusform>Разом %Ln дитини, грали %1.</numerusform>
            <numerusform>Разом %Ln дітей, грали %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 heeft gespeeld van %2 tot %3.</source>
        <translation>Дитина %1 грала з %2 до %3.</translation>
    </message>
    <message>
        <source>1 kind samen, gespeeld van %1 tot %2.</source>
        <translation>Разом 1 дитина, грали з %1 до %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n kinderen samen, gespeeld van %1 tot %2.</source>
        <translation>
            <numerusform>Разом %Ln дитина, грали з %1 до %2.</numerusform>
            <numerusform>Разом %Ln дитини, грали з %1 до %2.</numerusform>
            <numerusform>Разом %Ln дітей, грали з %1 до %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Resultaten exporteren</source>
        <translation>Експорт результатів</translation>
    </message>
    <message numerus="yes">
        <source>%1 oefeningen (ook de gestopte) staan nu in
%2</source>
        <translation>
            <numerusform>%1 вправа тепер у файлі
%2</numerusform>
            <numerusform>%1 вправи (також перервані) тепер у файлі
%2</numerusform>
            <numerusform>%1 вправ (також перервані) тепер у файлі
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Exporteren is niet gelukt.
%1</source>
        <translation>Експорт не вдався.
%1</translation>
    </message>
    <message>
        <source>Alle resultaten van %1 wissen?

Dit kan niet ongedaan gemaakt worden. Wilt u ze bewaren, kies dan eerst &apos;Exporteren (CSV)&apos;.</source>
        <translation>Видалити всі результати: %1?

Це не можна скасувати. Щоб зберегти їх, спершу виберіть «Експорт (CSV)».</translation>
    </message>
</context>
<context>
    <name>resultsview::ServerSource</name>
    <message>
        <source>De resultaten van de klas konden niet gelezen worden: deze login mag de resultaten van de klas niet lezen (die van de juf of de meester wel).</source>
        <translation>Не вдалося прочитати результати класу: цей обліковий запис не може читати результати класу (обліковий запис учителя може).</translation>
    </message>
    <message>
        <source>De resultaten van de klas konden niet gelezen worden: %1</source>
        <translation>Не вдалося прочитати результати класу: %1</translation>
    </message>
</context>
<context>
    <name>resultsview::SessionPanel</name>
    <message>
        <source>PRIMA</source>
        <translation>ЧУДОВО</translation>
    </message>
    <message>
        <source>OEPS</source>
        <translation>ОЙ</translation>
    </message>
    <message>
        <source>SORRY</source>
        <translation>ШКОДА</translation>
    </message>
    <message>
        <source>gestopt</source>
        <extracomment>An exercise left unfinished (the game left or set anew).</extracomment>
        <translation>перервано</translation>
    </message>
    <message>
        <source>Laatste keer</source>
        <translation>Останнього разу</translation>
    </message>
    <message>
        <source>Oefeningen van de laatste keer</source>
        <translation>Вправи останнього разу</translation>
    </message>
    <message>
        <source>Getal</source>
        <extracomment>The columns of the last session&apos;s list: the number asked, the cards picked, how it ended, the time.</extracomment>
        <translation>Число</translation>
    </message>
    <message>
        <source>Gekozen</source>
        <translation>Вибрано</translation>
    </message>
    <message>
        <source>Uitkomst</source>
        <translation>Підсумок</translation>
    </message>
    <message>
        <source>Tijd</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Nog niet gespeeld.</source>
        <translation>Ще не грали.</translation>
    </message>
    <message>
        <source>1 oefening</source>
        <extracomment>The exercises of the last session; &quot;%1&quot; is their number.</extracomment>
        <translation>1 вправа</translation>
    </message>
    <message numerus="yes">
        <source>%1 oefeningen</source>
        <translation>
            <numerusform>%1 вправа</numerusform>
            <numerusform>%1 вправи</numerusform>
            <numerusform>%1 вправ</numerusform>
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
        <translation>до 10</translation>
    </message>
    <message>
        <source>10 tot 20</source>
        <translation>від 10 до 20</translation>
    </message>
    <message>
        <source>zonder klok</source>
        <translation>без таймера</translation>
    </message>
    <message>
        <source>tegen de tijd</source>
        <translation>з таймером</translation>
    </message>
    <message>
        <source>speeldagen</source>
        <translation>днів гри</translation>
    </message>
    <message>
        <source>oefeningen</source>
        <translation>вправи</translation>
    </message>
    <message>
        <source>opgelost</source>
        <translation>розв&apos;язано</translation>
    </message>
    <message>
        <source>tijd per som</source>
        <translation>час прикладу</translation>
    </message>
    <message>
        <source>Hoeveel en hoe goed</source>
        <translation>Скільки і як добре</translation>
    </message>
    <message>
        <source>De mediaan: de helft van de opgeloste sommen ging sneller, de helft langzamer.</source>
        <translation>Медіана: половина розв&apos;язаних прикладів минула швидше, половина повільніше.</translation>
    </message>
    <message>
        <source>Afgemaakte oefeningen; daarnaast %1 gestopt (het spel verlaten of opnieuw ingesteld)</source>
        <translation>Завершені вправи; крім того, перервано: %1 (гру залишено або налаштовано заново)</translation>
    </message>
    <message>
        <source>Afgemaakte oefeningen</source>
        <translation>Завершені вправи</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A row and a column of the table, for a screen reader: &quot;tot 10, oefeningen&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>op jouw niveau</source>
        <translation>твій рівень</translation>
    </message>
</context>
<context>
    <name>resultsview::TargetGrid</name>
    <message>
        <source>Welke getallen zijn moeilijk</source>
        <translation>Які числа важкі</translation>
    </message>
    <message>
        <source>bijna altijd goed</source>
        <extracomment>The legend under the numbers: how often one was solved (green, yellow, red).</extracomment>
        <translation>майже завжди вірно</translation>
    </message>
    <message>
        <source>soms fout</source>
        <translation>іноді хибно</translation>
    </message>
    <message>
        <source>vaak fout</source>
        <translation>часто хибно</translation>
    </message>
    <message>
        <source>lang = traag</source>
        <extracomment>The legend under the numbers: a long bar means slow.</extracomment>
        <translation>довга = повільно</translation>
    </message>
</context>
<context>
    <name>resultsview::TargetTile</name>
    <message>
        <source>%1: niet geoefend</source>
        <translation>%1: не тренували</translation>
    </message>
    <message>
        <source>%1 is nog niet gevraagd</source>
        <translation>%1 ще не запитували</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 keer, %3 opgelost, tijd %4</source>
        <extracomment>For a screen reader: the number, how often it was asked, the share solved, the usual time.</extracomment>
        <translation>
            <numerusform>%1: %2 раз, %3 розв&apos;язано, час %4</numerusform>
            <numerusform>%1: %2 рази, %3 розв&apos;язано, час %4</numerusform>
            <numerusform>%1: %2 разів, %3 розв&apos;язано, час %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Getal %1
%2 keer gevraagd
%3 keer opgelost (%4)
meestal klaar in %5 (mediaan)</source>
        <translation>
            <numerusform>Число %1
запитано: %2
розв&apos;язано: %3 (%4)
зазвичай готово за %5 (медіана)</numerusform>
            <numerusform>Число %1
запитано: %2
розв&apos;язано: %3 (%4)
зазвичай готово за %5 (медіана)</numerusform>
            <numerusform>Число %1
запитано: %2
розв&apos;язано: %3 (%4)
зазвичай готово за %5 (медіана)</numerusform>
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
