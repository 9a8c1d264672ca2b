<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="nl">
<context>
    <name>adaptive::Growth</name>
    <message>
        <source>%1 met twee getallen</source>
        <extracomment>A sum the game deals: the target, made with two of the cards (hidden numbers).</extracomment>
        <translation>iki sayıyla %1</translation>
    </message>
    <message>
        <source>%1 met drie getallen</source>
        <extracomment>A sum the game deals: the target, made with three of the cards (hidden numbers).</extracomment>
        <translation>üç sayıyla %1</translation>
    </message>
    <message>
        <source>%1 met vier getallen</source>
        <extracomment>A sum the game deals: the target, made with four of the cards (hidden numbers).</extracomment>
        <translation>dört sayıyla %1</translation>
    </message>
    <message>
        <source>nog niet gespeeld</source>
        <extracomment>Where a child stands in the practice at its own level, for its parents.</extracomment>
        <translation>henüz oynamadı</translation>
    </message>
    <message>
        <source>zeker tot 20: alles</source>
        <extracomment>Every target from 2 to 20 is solved with certainty.</extracomment>
        <translation>2–20 arası hepsi sağlam</translation>
    </message>
    <message>
        <source>zeker tot %1</source>
        <extracomment>Every target from 2 up to %1 is solved with certainty.</extracomment>
        <translation>2–%1 sağlam</translation>
    </message>
    <message numerus="yes">
        <source>zeker tot %1, bezig met %2</source>
        <extracomment>%1: every target up to it is sure; %2: the one to three targets just above it the child is learning now (&quot;9 en 10&quot;); the plural follows how many there are.</extracomment>
        <translation>
            <numerusform>2–%1 sağlam, şimdi %2</numerusform>
        </translation>
    </message>
    <message>
        <source>nog niets zeker</source>
        <extracomment>Not even the target 2 is solved with certainty yet.</extracomment>
        <translation>henüz sağlam sayı yok</translation>
    </message>
    <message numerus="yes">
        <source>nog niets zeker, bezig met %1</source>
        <extracomment>No target is sure yet; %1: the one to three targets the child is learning now (&quot;2, 3 en 4&quot;).</extracomment>
        <translation>
            <numerusform>henüz sağlam yok, şimdi %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>Telkiran, an arithmetic card game for young children.</source>
        <translation>Telkiran, küçük çocuklar için bir aritmetik kart oyunu.</translation>
    </message>
    <message>
        <source>Opens the grown-ups&apos; view of the results (&quot;Resultaten&quot;).</source>
        <translation>Yetişkinler için sonuç görünümünü açar (&quot;Sonuçlar&quot;).</translation>
    </message>
    <message>
        <source>Writes every exercise to FILE as CSV, then ends: the class&apos;s exercises from the classroom server when one is set up (results/database), else those kept on this computer.</source>
        <extracomment>The value FILE of --export-csv is named in the text too.</extracomment>
        <translation>Her alıştırmayı CSV olarak DOSYA&apos;ya yazar ve biter: kuruluysa sınıf sunucusundaki sınıfın alıştırmaları (results/database), değilse bu bilgisayarda saklananlar.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DOSYA</translation>
    </message>
    <message>
        <source>--export-csv needs a file name, for example: %1 --export-csv resultaten.csv</source>
        <translation>--export-csv bir dosya adı ister, örneğin: %1 --export-csv sonuclar.csv</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for the options.</source>
        <translation>%1: %2
Seçenekler için &apos;%1 --help&apos; deneyin.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1%2&apos;.</source>
        <translation>bilinmeyen seçenek &apos;%1%2&apos;.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>beklenmeyen argüman &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>telkiran: the results could not be exported: %1</source>
        <translation>telkiran: sonuçlar dışa aktarılamadı: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 exercises written to %2</source>
        <translation>
            <numerusform>%2 dosyasına %1 alıştırma yazıldı</numerusform>
        </translation>
    </message>
    <message>
        <source>the classroom server (%1): %2</source>
        <translation>sınıf sunucusu (%1): %2</translation>
    </message>
</context>
<context>
    <name>app::ContactInfo</name>
    <message>
        <source>Een bedenking, een vraagje, ... voor KOLMAR.</source>
        <translation>KOLMAR için bir görüş, bir soru, ...</translation>
    </message>
</context>
<context>
    <name>app::FarewellScreen</name>
    <message>
        <source>Vond je het de moeite waard ?                  Fijn zo !                Bedankt voor je moeite en ...          tot een volgende keer !</source>
        <extracomment>Word-wrapped in a narrow box: the runs of blanks put each sentence on a line of its own.</extracomment>
        <translation>Beğendin mi ?
Çok güzel !
Oynadığın için teşekkürler ...
tekrar görüşmek üzere !</translation>
    </message>
    <message>
        <source>Bedankt,</source>
        <translation>Teşekkürler,</translation>
    </message>
    <message>
        <source>vriendje</source>
        <translation>arkadaşım</translation>
    </message>
</context>
<context>
    <name>app::GrownUpCheck</name>
    <message>
        <source>voor de juf of de meester </source>
        <translation>öğretmen için </translation>
    </message>
    <message>
        <source>Deze vraag is voor een grote mens.</source>
        <translation>Bu soru bir büyük için.</translation>
    </message>
    <message>
        <source>Dat klopt niet. Probeer deze som.</source>
        <translation>Doğru değil. Bu işlemi deneyin.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Terug</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Hoeveel is %1 x %2 ?</source>
        <translation>%1 x %2 kaç eder ?</translation>
    </message>
</context>
<context>
    <name>app::InfoScreen</name>
    <message>
        <source>   KOLMAR - Uw partner in educatieve software</source>
        <translation>   KOLMAR - Eğitim yazılımında ortağınız</translation>
    </message>
    <message>
        <source>GEBRUIKSOVEREENKOMST

Deze software is gratis. De volledige tekst van de overeenkomst ontbreekt in deze versie.</source>
        <translation>KULLANIM SÖZLEŞMESİ

Bu yazılım ücretsizdir. Sözleşmenin tam metni bu sürümde yok.</translation>
    </message>
    <message>
        <source>E-mail : </source>
        <translation>E-posta : </translation>
    </message>
    <message>
        <source>Website : </source>
        <translation>Web sitesi : </translation>
    </message>
    <message>
        <source>GEBRUIKSOVEREENKOMST</source>
        <translation>KULLANIM SÖZLEŞMESİ</translation>
    </message>
    <message>
        <source>Ik heb de overeenkomst gelezen en ga &amp;akkoord</source>
        <translation>Sözleşmeyi okudum ve &amp;kabul ediyorum</translation>
    </message>
</context>
<context>
    <name>app::Program</name>
    <message>
        <source>Voorlezen kan niet: dit spel heeft geen stem.</source>
        <translation>Sesli okuma yapılamıyor: bu oyunun sesi yok.</translation>
    </message>
</context>
<context>
    <name>app::Quit</name>
    <message>
        <source>Wil je de 10 hoogste scores zien ?</source>
        <translation>En yüksek 10 puanı görmek ister misin ?</translation>
    </message>
    <message>
        <source>EINDE VAN &apos;TELKIRAN&apos;.</source>
        <translation>&apos;TELKIRAN&apos; BİTTİ.</translation>
    </message>
</context>
<context>
    <name>app::SplashScreen</name>
    <message>
        <source>JE NAAM IS ...</source>
        <translation>ADIN ...</translation>
    </message>
    <message>
        <source>Vul even je naam in. (maximum 15 tekens a.u.b.)<byte value="xd"/>
<byte value="xd"/>
Gebruik in dit scherm even de knop &apos;HELP&apos;<byte value="xd"/>
voor iets meer uitleg bij dit programma.</source>
        <extracomment>The name prompt; a CR LF pair breaks a line.</extracomment>
        <translation>Lütfen adını yaz. (en çok 15 harf)<byte value="xd"/>
<byte value="xd"/>
Bu programla ilgili biraz daha bilgi için<byte value="xd"/>
bu ekranda &apos;YARDIM&apos; düğmesini kullan.</translation>
    </message>
    <message>
        <source>Versie 1.0</source>
        <translation>Sürüm 1.0</translation>
    </message>
    <message>
        <source> DEZE SOFTWARE IS &quot;FREEWARE&quot; (GRATIS).</source>
        <translation> BU YAZILIM &quot;FREEWARE&quot; (ÜCRETSİZ).</translation>
    </message>
    <message>
        <source>KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP &quot;INFO KOLMAR&quot; VOOR MEER UITLEG.</source>
        <translation>DAHA FAZLASI İÇİN SONRAKİ EKRANDA MENÜDEKİ &quot;INFO KOLMAR&quot; DÜĞMESİNE TIKLA.</translation>
    </message>
    <message>
        <source>Met dank aan : All Internet Community - ...</source>
        <translation>Teşekkürler : All Internet Community - ...</translation>
    </message>
</context>
<context>
    <name>game::GameScreen</name>
    <message>
        <source>klaveren</source>
        <translation>sinek</translation>
    </message>
    <message>
        <source>schoppen</source>
        <translation>maça</translation>
    </message>
    <message>
        <source>harten</source>
        <translation>kupa</translation>
    </message>
    <message>
        <source>ruiten</source>
        <translation>karo</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Başla</translation>
    </message>
    <message>
        <source>een dier in de wei</source>
        <translation>çayırda bir hayvan</translation>
    </message>
    <message>
        <source>je punten :</source>
        <translation>puanın :</translation>
    </message>
    <message>
        <source>oefening :</source>
        <translation>soru :</translation>
    </message>
    <message>
        <source>Je hebt nu al : </source>
        <translation>Şu ana kadar : </translation>
    </message>
    <message>
        <source>Klik op de kaarten en maak het getal</source>
        <translation>Kartlara tıkla ve sayıyı yap</translation>
    </message>
    <message>
        <source>Je hebt nog</source>
        <translation>Kalan süre</translation>
    </message>
    <message>
        <source>je hebt nu al: %1</source>
        <translation>şu ana kadar: %1</translation>
    </message>
    <message>
        <source>oefening: %1</source>
        <translation>soru: %1</translation>
    </message>
    <message>
        <source>je punten: %1</source>
        <translation>puanın: %1</translation>
    </message>
    <message>
        <source>het getal: %1</source>
        <translation>sayı: %1</translation>
    </message>
    <message>
        <source>je hebt nog %1 %2</source>
        <extracomment>What a screen reader says of the countdown: %1 the seconds left, %2 the words after them.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a card as a screen reader says it: %1 its suit, %2 its value in words</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>omgedraaid</source>
        <translation>çevrildi</translation>
    </message>
    <message>
        <source>nog niet gekozen</source>
        <translation>henüz seçilmedi</translation>
    </message>
    <message>
        <source>SORRY !</source>
        <translation>TÜH !</translation>
    </message>
    <message>
        <source>PRIMA !</source>
        <translation>SÜPER !</translation>
    </message>
    <message>
        <source>OEPS !</source>
        <translation>EYVAH !</translation>
    </message>
    <message>
        <source>een lachend gezicht: goed zo</source>
        <translation>gülen bir yüz: aferin</translation>
    </message>
    <message>
        <source>een droevig gezicht: helaas</source>
        <translation>üzgün bir yüz: olsun</translation>
    </message>
</context>
<context>
    <name>game::IconBar</name>
    <message>
        <source>Over KOLMAR</source>
        <translation>KOLMAR hakkında</translation>
    </message>
    <message>
        <source>MUZIEK : aan / uit</source>
        <translation>MÜZİK : aç / kapat</translation>
    </message>
    <message>
        <source>ACHTERGRONDMUZIEK : maak je keuze</source>
        <translation>ARKA PLAN MÜZİĞİ : seçimini yap</translation>
    </message>
    <message>
        <source>HELP : Uitleg</source>
        <translation>YARDIM : Açıklama</translation>
    </message>
    <message>
        <source>INSTELLINGEN</source>
        <translation>AYARLAR</translation>
    </message>
    <message>
        <source>AFSLUITEN</source>
        <translation>ÇIKIŞ</translation>
    </message>
</context>
<context>
    <name>game::Play</name>
    <message numerus="yes">
        <source>seconden over</source>
        <comment>after the big number of seconds left, without the number: a form for each plural form of it</comment>
        <translation>
            <numerusform>saniye</numerusform>
        </translation>
    </message>
    <message>
        <source>Je hebt het getal %1 JUIST gevonden.<byte value="xd"/>
<byte value="xd"/>
Probeer het volgende getal eens te maken.</source>
        <translation>%1 sayısını DOĞRU buldun.<byte value="xd"/>
<byte value="xd"/>
Şimdi sıradaki sayıyı yapmayı dene.</translation>
    </message>
    <message>
        <source>Je hebt het getal %1 NIET JUIST gevonden.<byte value="xd"/>
<byte value="xd"/>
Je hebt nu %2 gemaakt, maar we zochten %1.<byte value="xd"/>
<byte value="xd"/>
Probeer het volgende getal eens te maken.</source>
        <extracomment>%1 the number to make, %2 the total made.</extracomment>
        <translation>%1 sayısını DOĞRU bulamadın.<byte value="xd"/>
<byte value="xd"/>
%2 yaptın, ama biz %1 arıyorduk.<byte value="xd"/>
<byte value="xd"/>
Şimdi sıradaki sayıyı yapmayı dene.</translation>
    </message>
    <message>
        <source>Je tijd is verstreken.</source>
        <translation>Süren doldu.</translation>
    </message>
</context>
<context>
    <name>game::SettingsPanel</name>
    <message>
        <source>tegen de tijd </source>
        <translation>zamana karşı </translation>
    </message>
    <message>
        <source>10 seconden</source>
        <translation>10 saniye</translation>
    </message>
    <message>
        <source>de stem </source>
        <translation>ses </translation>
    </message>
    <message>
        <source>voorlezen</source>
        <translation>sesli oku</translation>
    </message>
    <message>
        <source>welk getal ? </source>
        <translation>hangi sayılar ? </translation>
    </message>
    <message>
        <source>tussen 1 en 10</source>
        <translation>1 ile 10 arası</translation>
    </message>
    <message>
        <source>tussen 10 en 20</source>
        <translation>10 ile 20 arası</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>de taal </source>
        <translation>dil </translation>
    </message>
    <message>
        <source>op jouw niveau</source>
        <translation>senin seviyen</translation>
    </message>
    <message>
        <source>Het spel kiest de sommen</source>
        <translation>Oyun işlemleri seçer</translation>
    </message>
</context>
<context>
    <name>help::HelpScreen</name>
    <message>
        <source>   UITLEG  BIJ  TELKIRAN</source>
        <translation>   TELKIRAN  YARDIMI</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kan niet gelezen worden.
Het programma stopt.</source>
        <translation>&quot;%1&quot; dosyası okunamıyor.
Program kapanıyor.</translation>
    </message>
</context>
<context>
    <name>host::Dialogs</name>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Evet</translation>
    </message>
    <message>
        <source>&amp;Nee</source>
        <translation>&amp;Hayır</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>host::NamePrompt</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Vazgeç</translation>
    </message>
</context>
<context>
    <name>host::Pictures</name>
    <message>
        <source>te weinig geheugen</source>
        <translation>bellek yetersiz</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kan niet gelezen worden (%2).
Het programma stopt.</source>
        <translation>&quot;%1&quot; dosyası okunamıyor (%2).
Program kapanıyor.</translation>
    </message>
    <message>
        <source>het bestand is niet compleet</source>
        <translation>dosya eksik</translation>
    </message>
    <message>
        <source>geen afbeelding</source>
        <translation>resim değil</translation>
    </message>
    <message>
        <source>het bestand ontbreekt</source>
        <translation>dosya yok</translation>
    </message>
</context>
<context>
    <name>music::MusicChooser</name>
    <message>
        <source>even dansen ?</source>
        <translation>dans edelim mi ?</translation>
    </message>
    <message>
        <source>Iers deuntje 1</source>
        <translation>İrlanda ezgisi 1</translation>
    </message>
    <message>
        <source>kleine symfonie</source>
        <translation>küçük senfoni</translation>
    </message>
    <message>
        <source>Iers deuntje 2</source>
        <translation>İrlanda ezgisi 2</translation>
    </message>
    <message>
        <source>piano-muziek</source>
        <translation>piyano müziği</translation>
    </message>
    <message>
        <source>regendansje</source>
        <translation>yağmur dansı</translation>
    </message>
    <message>
        <source>Iers deuntje 3</source>
        <translation>İrlanda ezgisi 3</translation>
    </message>
    <message>
        <source> Kies de muziek :</source>
        <translation> Müziği seç :</translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>results::Store</name>
    <message>
        <source>De resultaten konden niet gelezen worden: een ander programma houdt %1 bezet.</source>
        <translation>Sonuçlar okunamadı: başka bir program %1 dosyasını kullanıyor.</translation>
    </message>
    <message>
        <source>De resultaten konden niet gelezen worden: %1 is beschadigd.</source>
        <translation>Sonuçlar okunamadı: %1 bozuk.</translation>
    </message>
    <message>
        <source>De resultaten konden niet gelezen worden: %1 is gemaakt door een nieuwere versie van Telkiran.</source>
        <translation>Sonuçlar okunamadı: %1, Telkiran&apos;ın daha yeni bir sürümüyle oluşturulmuş.</translation>
    </message>
    <message>
        <source>De resultaten konden niet gelezen worden: %1 is geen resultatenbestand van Telkiran.</source>
        <translation>Sonuçlar okunamadı: %1 bir Telkiran sonuç dosyası değil.</translation>
    </message>
    <message>
        <source>De resultaten konden niet gelezen worden: %1 is een map en geen bestand.</source>
        <translation>Sonuçlar okunamadı: %1 bir dosya değil, klasör.</translation>
    </message>
    <message>
        <source>De resultaten konden niet gelezen worden: %1 kon niet gelezen worden.</source>
        <translation>Sonuçlar okunamadı: %1 okunamadı.</translation>
    </message>
    <message>
        <source>De resultaten kunnen niet bewaard worden: ook het nieuwe bestand %1 raakt beschadigd. Is de schijf in orde?</source>
        <translation>Sonuçlar kaydedilemiyor: yeni dosya %1 de bozuluyor. Disk sağlam mı?</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: een ander programma houdt %1 bezet.</source>
        <translation>Sonuçlar kaydedilemedi: başka bir program %1 dosyasını kullanıyor.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: %1 mag niet beschreven worden.</source>
        <translation>Sonuçlar kaydedilemedi: %1 dosyasına yazılamaz.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: %1 is gemaakt door een nieuwere versie van Telkiran.</source>
        <translation>Sonuçlar kaydedilemedi: %1, Telkiran&apos;ın daha yeni bir sürümüyle oluşturulmuş.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: %1 is geen resultatenbestand van Telkiran.</source>
        <translation>Sonuçlar kaydedilemedi: %1 bir Telkiran sonuç dosyası değil.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: %1 is een map en geen bestand.</source>
        <translation>Sonuçlar kaydedilemedi: %1 bir dosya değil, klasör.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: de map %1 kon niet gemaakt worden.</source>
        <translation>Sonuçlar kaydedilemedi: %1 klasörü oluşturulamadı.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: %1 kon niet geopend worden.</source>
        <translation>Sonuçlar kaydedilemedi: %1 açılamadı.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: %1 is beschadigd en kon niet apart gezet worden.</source>
        <translation>Sonuçlar kaydedilemedi: %1 bozuk ve kenara alınamadı.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: de schijf is vol.</source>
        <translation>Sonuçlar kaydedilemedi: disk dolu.</translation>
    </message>
    <message>
        <source>De resultaten konden niet bewaard worden: schrijven naar %1 is mislukt.</source>
        <translation>Sonuçlar kaydedilemedi: %1 dosyasına yazma başarısız oldu.</translation>
    </message>
    <message>
        <source>Een beschadigd bestand met resultaten is apart gezet als %1. Nieuwe resultaten worden in een nieuw bestand bewaard.</source>
        <translation>Bozuk bir sonuç dosyası %1 olarak kenara alındı. Yeni sonuçlar yeni bir dosyaya kaydediliyor.</translation>
    </message>
</context>
<context>
    <name>resultsview::DayChart</name>
    <message>
        <source>Oefeningen per dag</source>
        <translation>Günlük alıştırmalar</translation>
    </message>
    <message>
        <source>Nog geen oefeningen</source>
        <translation>Henüz alıştırma yok</translation>
    </message>
    <message numerus="yes">
        <source>%n dagen van %1 tot %2, meestal %3 oefeningen per dag, %4 opgelost</source>
        <extracomment>For a screen reader: %n days, from %1 to %2, usually %3 exercises a day, %4 of them solved.</extracomment>
        <translation>
            <numerusform>%1 ile %2 arasında %Ln gün, genellikle günde %3 alıştırma, %4 çözüldü</numerusform>
        </translation>
    </message>
    <message>
        <source>oefeningen per dag</source>
        <extracomment>The chart&apos;s legend: the bars.</extracomment>
        <translation>günlük alıştırma</translation>
    </message>
    <message>
        <source>opgelost</source>
        <translation>çözüldü</translation>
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
%2 alıştırma, %3 çözüldü</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>resultsview::Format</name>
    <message>
        <source>%1%</source>
        <extracomment>A share in percent: 73%.</extracomment>
        <translation>%%1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>Seconds, short: 4,2 s.</extracomment>
        <translation>%1 sn</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <extracomment>Minutes and seconds, short: 2 min 5 s.</extracomment>
        <translation>%1 dk %2 sn</translation>
    </message>
    <message>
        <source>ddd d MMMM yyyy</source>
        <extracomment>How a day is written (QDate&apos;s format): ddd the day&apos;s short name, d the day, MMMM the month, yyyy the year.</extracomment>
        <translation>d MMMM yyyy ddd</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A day and its time: %1 the day as written above, %2 the time.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>H:mm</source>
        <translation>HH:mm</translation>
    </message>
</context>
<context>
    <name>resultsview::GrowthPanel</name>
    <message>
        <source>Groei</source>
        <translation>Gelişim</translation>
    </message>
    <message numerus="yes">
        <source>Groen geworden: %1</source>
        <extracomment>The targets the child became sure of since its first day (&quot;8, 9 en 10&quot;); the plural follows how many there are.</extracomment>
        <translation>
            <numerusform>Yeşile dönenler: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>De eerste dag ook al zeker tot %1</source>
        <extracomment>Nothing new turned green: every target up to %1 was sure on the child&apos;s first day already.</extracomment>
        <translation>İlk günden beri 2–%1 sağlam</translation>
    </message>
    <message>
        <source>Nog geen getal groen geworden</source>
        <translation>Henüz yeşile dönen sayı yok</translation>
    </message>
    <message>
        <source>Het spel begint met kleine sommen.</source>
        <translation>Oyun küçük toplamalarla başlar.</translation>
    </message>
    <message>
        <source>Het spel oefent nu: %1</source>
        <extracomment>%1: the sum the game deals the child next, such as &quot;11 met drie getallen&quot;.</extracomment>
        <translation>Oyun şimdi çalıştırıyor: %1</translation>
    </message>
    <message>
        <source>Te zien op de computer waar het kind speelt.</source>
        <translation>Çocuğun oynadığı bilgisayarda görünür.</translation>
    </message>
    <message>
        <source>Kies een kind: dan staat hier hoe het groeit.</source>
        <translation>Bir çocuk seçin, gelişimi burada görünür.</translation>
    </message>
</context>
<context>
    <name>resultsview::HeaderPanel</name>
    <message>
        <source>Exporteren (CSV)…</source>
        <translation>Dışa aktar (CSV)…</translation>
    </message>
    <message numerus="yes">
        <source>%1 oefeningen geschreven</source>
        <translation>
            <numerusform>%1 alıştırma yazıldı</numerusform>
        </translation>
    </message>
    <message>
        <source>Resultaten</source>
        <translation>Sonuçlar</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Çocuk:</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Çocuk</translation>
    </message>
    <message>
        <source>naam typen of kiezen</source>
        <translation>ad yazın veya seçin</translation>
    </message>
    <message>
        <source>Alle oefeningen van alle kinderen in één bestand, voor een rekenblad</source>
        <translation>Tüm çocukların tüm alıştırmaları tek dosyada, hesap tablosu için</translation>
    </message>
    <message>
        <source>Resultaten wissen…</source>
        <translation>Sonuçları sil…</translation>
    </message>
    <message>
        <source>Exporteren</source>
        <translation>Dışa aktarma</translation>
    </message>
    <message>
        <source>Stoppen</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Het exporteren stoppen; er blijft geen half bestand achter</source>
        <translation>Dışa aktarmayı durdur; yarım dosya kalmaz</translation>
    </message>
    <message>
        <source>Alle kinderen</source>
        <translation>Tüm çocuklar</translation>
    </message>
    <message>
        <source>Alle resultaten van %1 wissen</source>
        <translation>%1 adlı çocuğun tüm sonuçlarını sil</translation>
    </message>
    <message>
        <source>Kies eerst een kind</source>
        <translation>Önce bir çocuk seçin</translation>
    </message>
    <message>
        <source>Bezig met lezen…</source>
        <translation>Okunuyor…</translation>
    </message>
    <message>
        <source>Bezig met exporteren…</source>
        <translation>Dışa aktarılıyor…</translation>
    </message>
</context>
<context>
    <name>resultsview::QtViewDialogs</name>
    <message>
        <source>&amp;Ja, wissen</source>
        <translation>&amp;Evet, sil</translation>
    </message>
    <message>
        <source>&amp;Nee</source>
        <translation>&amp;Hayır</translation>
    </message>
    <message>
        <source>CSV-bestanden (*.csv);;Alle bestanden (*)</source>
        <translation>CSV dosyaları (*.csv);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Opslaan</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>Bestandsnaam:</source>
        <translation>Dosya adı:</translation>
    </message>
    <message>
        <source>Map:</source>
        <translation>Klasör:</translation>
    </message>
    <message>
        <source>Soort:</source>
        <translation>Tür:</translation>
    </message>
</context>
<context>
    <name>resultsview::ResultsSource</name>
    <message>
        <source>exporteren kan hier niet</source>
        <translation>burada dışa aktarma yapılamaz</translation>
    </message>
</context>
<context>
    <name>resultsview::ResultsWindow</name>
    <message>
        <source>Telkiran – Resultaten</source>
        <translation>Telkiran – Sonuçlar</translation>
    </message>
    <message>
        <source>Per dag</source>
        <translation>Gün gün</translation>
    </message>
    <message>
        <source>Welke getallen zijn moeilijk?</source>
        <translation>Hangi sayılar zor?</translation>
    </message>
    <message>
        <source>De resultaten van %1 konden niet gewist worden.</source>
        <translation>%1 adlı çocuğun sonuçları silinemedi.</translation>
    </message>
    <message>
        <source>Resultaten wissen</source>
        <translation>Sonuçları sil</translation>
    </message>
    <message>
        <source>%1 heeft hier nog geen oefeningen gedaan.</source>
        <translation>%1 burada henüz alıştırma yapmadı.</translation>
    </message>
    <message>
        <source>Hier zijn nog geen oefeningen bewaard.</source>
        <translation>Burada henüz kayıtlı alıştırma yok.</translation>
    </message>
    <message>
        <source>%1 heeft gespeeld op %2.</source>
        <translation>%1, %2 tarihinde oynadı.</translation>
    </message>
    <message>
        <source>1 kind samen, gespeeld op %1.</source>
        <translation>Toplam 1 çocuk, %1 tarihinde oynandı.</translation>
    </message>
    <message numerus="yes">
        <source>%n kinderen samen, gespeeld op %1.</source>
        <translation>
            <numerusform>Toplam %Ln çocuk, %1 tarihinde oynandı.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 heeft gespeeld van %2 tot %3.</source>
        <translation>%1, %2 ile %3 arasında oynadı.</translation>
    </message>
    <message>
        <source>1 kind samen, gespeeld van %1 tot %2.</source>
        <translation>Toplam 1 çocuk, %1 ile %2 arasında oynandı.</translation>
    </message>
    <message numerus="yes">
        <source>%n kinderen samen, gespeeld van %1 tot %2.</source>
        <translation>
            <numerusform>Toplam %Ln çocuk, %1 ile %2 arasında oynandı.</numerusform>
        </translation>
    </message>
    <message>
        <source>Resultaten exporteren</source>
        <translation>Sonuçları dışa aktar</translation>
    </message>
    <message numerus="yes">
        <source>%1 oefeningen (ook de gestopte) staan nu in
%2</source>
        <translation>
            <numerusform>%1 alıştırma (yarıda kalanlar dahil) artık şu dosyada:
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Exporteren is niet gelukt.
%1</source>
        <translation>Dışa aktarma başarısız oldu.
%1</translation>
    </message>
    <message>
        <source>Alle resultaten van %1 wissen?

Dit kan niet ongedaan gemaakt worden. Wilt u ze bewaren, kies dan eerst &apos;Exporteren (CSV)&apos;.</source>
        <translation>%1 adlı çocuğun tüm sonuçları silinsin mi?

Bu işlem geri alınamaz. Saklamak istiyorsanız önce &apos;Dışa aktar (CSV)&apos; seçin.</translation>
    </message>
</context>
<context>
    <name>resultsview::ServerSource</name>
    <message>
        <source>De resultaten van de klas konden niet gelezen worden: deze login mag de resultaten van de klas niet lezen (die van de juf of de meester wel).</source>
        <translation>Sınıfın sonuçları okunamadı: bu oturum sınıfın sonuçlarını okuyamaz (öğretmeninki okuyabilir).</translation>
    </message>
    <message>
        <source>De resultaten van de klas konden niet gelezen worden: %1</source>
        <translation>Sınıfın sonuçları okunamadı: %1</translation>
    </message>
</context>
<context>
    <name>resultsview::SessionPanel</name>
    <message>
        <source>PRIMA</source>
        <translation>SÜPER</translation>
    </message>
    <message>
        <source>OEPS</source>
        <translation>EYVAH</translation>
    </message>
    <message>
        <source>SORRY</source>
        <translation>TÜH</translation>
    </message>
    <message>
        <source>gestopt</source>
        <extracomment>An exercise left unfinished (the game left or set anew).</extracomment>
        <translation>durdu</translation>
    </message>
    <message>
        <source>Laatste keer</source>
        <translation>Son oyun</translation>
    </message>
    <message>
        <source>Oefeningen van de laatste keer</source>
        <translation>Son oyundaki alıştırmalar</translation>
    </message>
    <message>
        <source>Getal</source>
        <extracomment>The columns of the last session&apos;s list: the number asked, the cards picked, how it ended, the time.</extracomment>
        <translation>Sayı</translation>
    </message>
    <message>
        <source>Gekozen</source>
        <translation>Seçilen</translation>
    </message>
    <message>
        <source>Uitkomst</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>Tijd</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>Nog niet gespeeld.</source>
        <translation>Henüz oynanmadı.</translation>
    </message>
    <message>
        <source>1 oefening</source>
        <extracomment>The exercises of the last session; &quot;%1&quot; is their number.</extracomment>
        <translation>1 alıştırma</translation>
    </message>
    <message numerus="yes">
        <source>%1 oefeningen</source>
        <translation>
            <numerusform>%1 alıştırma</numerusform>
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
        <translation>10&apos;a kadar</translation>
    </message>
    <message>
        <source>10 tot 20</source>
        <translation>10&apos;dan 20&apos;ye</translation>
    </message>
    <message>
        <source>zonder klok</source>
        <translation>saatsiz</translation>
    </message>
    <message>
        <source>tegen de tijd</source>
        <translation>saatli</translation>
    </message>
    <message>
        <source>speeldagen</source>
        <translation>oyun günü</translation>
    </message>
    <message>
        <source>oefeningen</source>
        <translation>alıştırma</translation>
    </message>
    <message>
        <source>opgelost</source>
        <translation>çözüldü</translation>
    </message>
    <message>
        <source>tijd per som</source>
        <translation>işlem süresi</translation>
    </message>
    <message>
        <source>Hoeveel en hoe goed</source>
        <translation>Ne kadar, ne kadar iyi</translation>
    </message>
    <message>
        <source>De mediaan: de helft van de opgeloste sommen ging sneller, de helft langzamer.</source>
        <translation>Ortanca: çözülen işlemlerin yarısı daha hızlı, yarısı daha yavaş gitti.</translation>
    </message>
    <message>
        <source>Afgemaakte oefeningen; daarnaast %1 gestopt (het spel verlaten of opnieuw ingesteld)</source>
        <translation>Bitirilen alıştırmalar; ayrıca %1 tanesi durdu (oyundan çıkıldı veya yeniden ayarlandı)</translation>
    </message>
    <message>
        <source>Afgemaakte oefeningen</source>
        <translation>Bitirilen alıştırmalar</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A row and a column of the table, for a screen reader: &quot;tot 10, oefeningen&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>op jouw niveau</source>
        <translation>senin seviyen</translation>
    </message>
</context>
<context>
    <name>resultsview::TargetGrid</name>
    <message>
        <source>Welke getallen zijn moeilijk</source>
        <translation>Hangi sayılar zor</translation>
    </message>
    <message>
        <source>bijna altijd goed</source>
        <extracomment>The legend under the numbers: how often one was solved (green, yellow, red).</extracomment>
        <translation>neredeyse hep doğru</translation>
    </message>
    <message>
        <source>soms fout</source>
        <translation>bazen yanlış</translation>
    </message>
    <message>
        <source>vaak fout</source>
        <translation>sık yanlış</translation>
    </message>
    <message>
        <source>lang = traag</source>
        <extracomment>The legend under the numbers: a long bar means slow.</extracomment>
        <translation>uzun = yavaş</translation>
    </message>
</context>
<context>
    <name>resultsview::TargetTile</name>
    <message>
        <source>%1: niet geoefend</source>
        <translation>%1: çalışılmadı</translation>
    </message>
    <message>
        <source>%1 is nog niet gevraagd</source>
        <translation>%1 henüz sorulmadı</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 keer, %3 opgelost, tijd %4</source>
        <extracomment>For a screen reader: the number, how often it was asked, the share solved, the usual time.</extracomment>
        <translation>
            <numerusform>%1: %2 kez, %3 çözüldü, süre %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Getal %1
%2 keer gevraagd
%3 keer opgelost (%4)
meestal klaar in %5 (mediaan)</source>
        <translation>
            <numerusform>Sayı %1
%2 kez soruldu
%3 kez çözüldü (%4)
genellikle %5 içinde bitti (ortanca)</numerusform>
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
        <translation>  VELKO  -  EN  İYİ  10</translation>
    </message>
    <message>
        <source>Gebruikers :</source>
        <translation>Oyuncular :</translation>
    </message>
    <message>
        <source>S</source>
        <comment>the heading of the scores: the first letter of the word in the legend</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>N</source>
        <comment>the heading of the levels: the first letter of the word in the legend</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>S = Score</source>
        <translation>P = Puan</translation>
    </message>
    <message>
        <source>N = Niveau</source>
        <translation>S = Seviye</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>voice::EspeakSpeaker</name>
    <message>
        <source>Voorlezen kan niet: de spraakbibliotheek van espeak-ng (libespeak-ng1) ontbreekt.</source>
        <translation>Sesli okuma olmuyor: espeak-ng konuşma kitaplığı (libespeak-ng1) eksik.</translation>
    </message>
    <message>
        <source>Voorlezen kan niet: de stemmen van espeak-ng (espeak-ng-data) ontbreken.</source>
        <translation>Sesli okuma olmuyor: espeak-ng sesleri (espeak-ng-data) eksik.</translation>
    </message>
    <message>
        <source>Voorlezen kan niet: er is geen Nederlandse stem (espeak-ng-data).</source>
        <translation>Sesli okuma olmuyor: Türkçe ses yok (espeak-ng-data).</translation>
    </message>
    <message>
        <source>Voorlezen kan niet: er is geen geluidsapparaat.</source>
        <translation>Sesli okuma olmuyor: ses aygıtı yok.</translation>
    </message>
</context>
<context>
    <name>voice::Spoken</name>
    <message>
        <source>Maak %1.</source>
        <extracomment>Said at every deal: the number the child is to make, in words.</extracomment>
        <translation>%1 yap.</translation>
    </message>
</context>
</TS>
