<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="nl">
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
        <source>een dier in de wei</source>
        <translation>çayırda bir hayvan</translation>
    </message>
    <message>
        <source>je punten :</source>
        <translation>puanın :</translation>
    </message>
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
