// Writes the eight background tunes of the game as standard MIDI files.
//
// Each tune is a melody written in a small ABC-like notation, a chord per bar
// (or per part of a bar), a form and a style. The style lays a bass line, a
// chord accompaniment and a drum pattern under the melody. Output is a pure
// function of the tables below, so every build writes the same bytes.
//
// usage: telkiran_midigen <output folder>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kPpq = 480;

// ---------------------------------------------------------------- tunes

enum class Style { Reel, Jig, Waltz, Elise };

// Each melody bar lines up with the chord bar at the same position. arrange splits both strings on
// '|' and throws when the two counts differ.
struct Section {
    std::string melody; // bars separated by '|'
    std::string chords; // one entry per bar, '|' separated; a bar may hold several chords
};

// One play of a section, in the order of the tune's form. The transpose moves only the melody
// notes; bass, chords and the closing chord follow the chord names unchanged, so duits plays A and
// B twelve semitones higher in its middle.
struct FormItem {
    std::string section;
    int transpose = 0; // semitones, melody only
};

// The fields are filled by position in tunes(), so the order of the initialisers there must match
// the order declared here. The bar length is beatsPerBar*kPpq*4/beatUnit ticks (6/8 gives 1440),
// and the melody unit is kPpq*4/unitDivisor ticks (8 gives 240).
struct Tune {
    std::string file;
    std::string title;
    Style style;
    int beatsPerBar;    // time signature numerator
    int beatUnit;       // time signature denominator
    int unitDivisor;    // melody unit length 1/unitDivisor of a whole note
    // Used twice: for the tempo meta event in arrange and for the 30 to 90 second length check in
    // main.
    double quarterBpm;  // tempo in quarter notes per minute
    std::string sharps; // letters sharpened by the key, e.g. "F" for G major
    // Written unchanged into program-change messages; the drum channel never gets one. A negative
    // compProgram skips both the setup of the chord channel and every chord note, the closing
    // chord included.
    int melodyProgram, bassProgram, compProgram; // General MIDI, 0-based; comp -1: none
    int melodyVolume, bassVolume, compVolume, drumVolume;
    // Looked up by the names in form. A form entry with no matching section throws in arrange.
    std::map<std::string, Section> sections;
    std::vector<FormItem> form;
};

// Every melody bar must add up to exactly one bar of ticks, and every chord entry must split the
// bar evenly; arrange throws on either. main writes the tunes in this order.
std::vector<Tune> tunes() {
    std::vector<Tune> list;

    // Track 1: a jig in G major.
    list.push_back(Tune{
        "wilucome.mid", "Iers deuntje 1", Style::Jig, 6, 8, 8, 150.0, "F",
        /*fiddle*/ 110, /*acoustic bass*/ 32, /*nylon guitar*/ 24, 100, 100, 70, 80,
        {{"A", {"BGG DGG|BGB dcB|cAA EAA|cBc edc|BGG DGG|BGB dcB|cBc Adc|BGG G3",
                "G|G|Am|D|G|G|D|G"}},
         {"B", {"bgg dgg|bgb dgb|aff dff|afa agf|bgg dgg|bgb dcB|cBc Adc|BGG G3",
                "G|G|D|D|G|G|D|G"}}},
        {{"A"}, {"A"}, {"B"}, {"B"}, {"A"}, {"B"}}});

    // Track 2: a small symphony in G major.
    list.push_back(Tune{
        "ballet.mid", "kleine symfonie", Style::Reel, 4, 4, 8, 138.0, "F",
        /*violin*/ 40, /*cello*/ 42, /*strings*/ 48, 100, 90, 60, 55,
        {{"A", {"G2 z D G2 z D|GDGB d4|c2 z A c2 z A|cAFA D4|B2 z G B2 z G|BGBd g4|f2 z d f2 z d|fdcA G4",
                "G|G|D|D|G|G|D|D G"}},
         {"B", {"dcBA GABc|d2 g2 d4|cBAG FGAB|c2 e2 c4|BAGA Bcde|d2 B2 G4|A2 d2 F2 A2|G2 B2 G4",
                "G|G|D|C|G|G|D|G"}}},
        {{"A"}, {"A"}, {"B"}, {"B"}, {"A"}}});

    // Track 3: a reel in D major.
    list.push_back(Tune{
        "highreel.mid", "Iers deuntje 3", Style::Reel, 4, 4, 8, 184.0, "FC",
        /*fiddle*/ 110, /*acoustic bass*/ 32, /*steel guitar*/ 25, 100, 100, 65, 80,
        {{"A", {"AFDF A2 dc|dcde fdAF|G2 BG F2 AF|EDEF E2 FG|AFDF A2 dc|dcde fdAF|GBAG FAEF|D2 F2 D4",
                "D|D|G D|A|D|D|G A|D"}},
         {"B", {"a2 fa d'2 ad|gfef g2 fg|a2 fa d'2 ad|gfed e4|a2 fa d'2 ad|gfef g2 fg|afge fdec|d2 f2 d4",
                "D|G|D|A|D|G|D A|D"}}},
        {{"A"}, {"A"}, {"B"}, {"B"}, {"A"}, {"B"}}});

    // Track 4: the well-known piano piece in A minor, in 3/8.
    list.push_back(Tune{
        "furelise2.mid", "piano-muziek", Style::Elise, 3, 8, 16, 84.0, "",
        /*grand piano*/ 0, /*grand piano*/ 0, /*strings*/ 48, 127, 100, 45, 50,
        {{"I", {"z4 e^d", "-"}},
         {"A", {"e^d eB =dc|A2 zC EA|B2 zE ^GB|c2 zE e^d|e^d eB =dc|A2 zC EA|B2 zE cB|A2 z2 e^d",
                "E|Am|E|Am|E|Am|E|Am"}},
         {"A2", {"e^d eB =dc|A2 zC EA|B2 zE ^GB|c2 zE e^d|e^d eB =dc|A2 zC EA|B2 zE cB|A2 zB cd",
                 "E|Am|E|Am|E|Am|E|Am"}},
         {"B", {"e3 Gfe|d3 Fed|c3 Edc|B2 zE e^d", "C|G|Am|E"}},
         {"Z", {"e^d eB =dc|A2 zC EA|B2 zE ^GB|c2 zE e^d|e^d eB =dc|A2 zC EA|B2 zE cB|A6",
                "E|Am|E|Am|E|Am|E|Am"}}},
        {{"I"}, {"A"}, {"A2"}, {"B"}, {"A"}, {"A2"}, {"B"}, {"Z"}}});

    // Track 5: a German waltz in C major.
    list.push_back(Tune{
        "duits.mid", "even dansen ?", Style::Waltz, 3, 4, 4, 168.0, "",
        /*accordion*/ 21, /*tuba*/ 58, /*accordion*/ 21, 120, 110, 60, 75,
        {{"A", {"G3/2 A/2 G|F E C|D G, G,|E C C|G3/2 A/2 G|F E C|D G, G,|C3", "C|C|G|C|C|C|G|C"}},
         {"B", {"D G, G,|E C C|D G, G,|E C C|G3/2 A/2 G|F E C|D G, G,|C3", "G|C|G|C|C|C|G|C"}}},
        {{"A"}, {"B"}, {"A", 12}, {"B", 12}, {"A"}, {"B"}}});

    // Track 6: a rain dance of our own, C major.
    list.push_back(Tune{
        "singingrain.mid", "regendansje", Style::Reel, 4, 4, 8, 136.0, "",
        /*marimba*/ 12, /*acoustic bass*/ 32, /*vibraphone*/ 11, 105, 100, 60, 70,
        {{"A", {"cege cege|fafa g4|edcd edc2|d2 G2 B2 d2|cege cege|fafa g2 a2|gfed cBAB|c2 G2 c4",
                "C|F C|C|G|C|F C|C G|C"}},
         {"B", {"a2 a2 g2 e2|f2 f2 e4|d2 d2 e2 f2|g2 c'2 g4|a2 a2 g2 e2|f2 f2 e2 c2|d2 e2 f2 B2|c6 z2",
                "Am|F C|Dm|C|Am|F C|G7|C"}}},
        {{"A"}, {"A"}, {"B"}, {"B"}, {"A"}}});

    // Track 7: a jig in G major on the flute.
    list.push_back(Tune{
        "pipeswed.mid", "Iers deuntje 2", Style::Jig, 6, 8, 8, 150.0, "F",
        /*flute*/ 73, /*acoustic bass*/ 32, /*nylon guitar*/ 24, 105, 100, 70, 80,
        {{"A", {"G3 GAB|A3 ABd|edd gdd|edB dBA|GAG GAB|ABA ABd|edd gdd|BAF G3", "G|D|G|Em|G|D|G|D G"}},
         {"B", {"B3 dBd|ege dBd|B3 dBG|ABA ABd|B3 dBd|ege dBd|gfg aga|bgf g3", "G|C|G|D|G|C|Em D|G"}}},
        {{"A"}, {"A"}, {"B"}, {"B"}, {"A"}, {"B"}}});

    // Track 8, the start-up tune: a reel in E minor.
    list.push_back(Tune{
        "cooleys.mid", "Cooley's", Style::Reel, 4, 4, 8, 184.0, "F",
        /*violin*/ 40, /*acoustic bass*/ 32, /*nylon guitar*/ 24, 100, 100, 70, 80,
        {{"A", {"EBBA B2 EB|B2 AB dBAG|FDAD BDAD|FDAD dAFD|EBBA B2 EB|B2 AB defg|afge dBAF|DEFD E4",
                "Em|Em|D|D|Em|Em|D|Em"}},
         {"B", {"eB B2 efge|eB B2 gedB|A2 FA DAFA|A2 FA defg|eB B2 eBgB|eB B2 defg|afge dBAF|DEFD E4",
                "Em|Em|D|D|Em|Em|D|Em"}}},
        {{"A"}, {"A"}, {"B"}, {"B"}, {"A"}, {"B"}}});

    return list;
}

// ---------------------------------------------------------------- notation

struct Note {
    // Relative to the start of the bar; arrange adds the bar's absolute tick when it places the
    // note.
    int start;  // ticks from the start of the bar
    int length; // ticks
    // A rest still advances the position in the bar but produces no MIDI event.
    int pitch;  // MIDI key, -1 for a rest
};

// Throws instead of exiting. The exception is caught only in main, which stops at the first bad
// tune, so the files written before it stay on disk.
[[noreturn]] void fail(const std::string& message) { throw std::runtime_error(message); }

// getline drops a trailing empty part: "G|D|" gives two parts and an empty string gives none.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    return parts;
}

// One bar of melody: notes as A-G (octave from middle C), a-g (octave above),
// ' and , for octaves, ^ _ = accidentals (kept to the end of the bar), z for
// a rest, and lengths as multiples or fractions of the unit ("2", "/2", "3/2").
std::vector<Note> parseBar(const std::string& bar, const Tune& tune, int unitTicks) {
    static const std::map<char, int> kSemitone = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                                  {'G', 7}, {'A', 9}, {'B', 11}};
    // Keyed by the upper-case letter only, so an accidental also applies to the same letter in
    // other octaves for the rest of the bar. In "e^d eB =dc", ^d raises every D that follows until
    // =d records 0 again.
    std::map<char, int> barAccidental;
    std::vector<Note> notes;
    int position = 0;
    size_t i = 0;
    // Each pass reads one note or rest together with its length; spaces only separate notes and
    // take no time.
    while (i < bar.size()) {
        const char c = bar[i];
        if (c == ' ') {
            ++i;
            continue;
        }
        int accidental = 0;
        bool explicitAccidental = false;
        // Signs add up: "^^" gives +2, and '=' adds nothing but still marks the note as explicit.
        // Storing 0 then overrides a sharp from the key.
        while (i < bar.size() && (bar[i] == '^' || bar[i] == '_' || bar[i] == '=')) {
            accidental += bar[i] == '^' ? 1 : bar[i] == '_' ? -1 : 0;
            explicitAccidental = true;
            ++i;
        }
        if (i >= bar.size())
            fail("accidental without a note in bar: " + bar);
        const char letter = bar[i++];
        int pitch = -1;
        // For a rest, any accidentals read before it are consumed and ignored.
        if (letter != 'z') {
            const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
            const auto found = kSemitone.find(upper);
            if (found == kSemitone.end())
                fail(std::string("unknown note '") + letter + "' in bar: " + bar);
            // Upper case counts from middle C (60), lower case from one octave higher. 'd' is
            // 60+2+12 = 74, "d'" is 86 and "G," is 55.
            pitch = 60 + found->second + (std::islower(static_cast<unsigned char>(letter)) ? 12 : 0);
            while (i < bar.size() && (bar[i] == '\'' || bar[i] == ','))
                pitch += bar[i++] == '\'' ? 12 : -12;
            const char key = upper;
            if (explicitAccidental)
                barAccidental[key] = accidental;
            // An accidental seen earlier in the bar wins over the key. Only letters without one
            // take the key's sharp: with sharps "F", a plain F becomes 65+1 = 66.
            if (barAccidental.count(key))
                pitch += barAccidental[key];
            else if (tune.sharps.find(key) != std::string::npos)
                pitch += 1;
        }
        // Missing digits mean a multiplier of 1.
        int numerator = 0, denominator = 1;
        while (i < bar.size() && std::isdigit(static_cast<unsigned char>(bar[i])))
            numerator = numerator * 10 + (bar[i++] - '0');
        if (numerator == 0)
            numerator = 1;
        // A slash with no digits after it halves the length. With the waltz unit of 480 ticks,
        // "G3/2" lasts 720 and "A/2" lasts 240.
        if (i < bar.size() && bar[i] == '/') {
            ++i;
            denominator = 0;
            while (i < bar.size() && std::isdigit(static_cast<unsigned char>(bar[i])))
                denominator = denominator * 10 + (bar[i++] - '0');
            if (denominator == 0)
                denominator = 2;
        }
        // Only whole tick counts are accepted: a unit of 240 with "/7" throws rather than
        // rounding.
        if ((unitTicks * numerator) % denominator != 0)
            fail("length does not fit the tick grid in bar: " + bar);
        const int length = unitTicks * numerator / denominator;
        notes.push_back(Note{position, length, pitch});
        position += length;
    }
    return notes;
}

struct Chord {
    int root = -1; // pitch class, -1: no chord
    bool minor = false;
    bool seventh = false;
};

// Accepts one letter A-G, then an optional '#' or 'b', then 'm', then '7', and nothing more; "-"
// means no chord. "Em" gives root 4 and minor, and "G7" gives root 7 with a seventh. Lower-case
// letters throw.
Chord parseChord(const std::string& name) {
    static const std::map<char, int> kRoot = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                              {'G', 7}, {'A', 9}, {'B', 11}};
    Chord chord;
    if (name == "-")
        return chord;
    const auto found = kRoot.find(name.empty() ? '?' : name[0]);
    if (found == kRoot.end())
        fail("unknown chord: " + name);
    chord.root = found->second;
    size_t i = 1;
    if (i < name.size() && (name[i] == '#' || name[i] == 'b'))
        chord.root = (chord.root + (name[i++] == '#' ? 1 : 11)) % 12;
    if (i < name.size() && name[i] == 'm') {
        chord.minor = true;
        ++i;
    }
    if (i < name.size() && name[i] == '7') {
        chord.seventh = true;
        ++i;
    }
    if (i != name.size())
        fail("unknown chord: " + name);
    return chord;
}

// ---------------------------------------------------------------- arranging

struct Event {
    // Absolute ticks from the start of the tune; writeSmf turns them into deltas.
    int tick;
    // writeSmf sorts by tick, then by this value. Metas and note-offs use 0, controls and programs
    // 1, note-ons 2. A repeated pitch therefore ends its old note before the new one starts at the
    // same tick, so the off cannot cut the new note short.
    int order; // note-offs before note-ons at the same tick
    std::vector<uint8_t> bytes;
};

struct Track {
    std::string name;
    std::vector<Event> events;

    // A meta event is 0xFF, the type, the data length as a variable-length number, then the data.
    void meta(int tick, uint8_t type, const std::vector<uint8_t>& data) {
        std::vector<uint8_t> bytes = {0xFF, type};
        appendLength(bytes, data.size());
        bytes.insert(bytes.end(), data.begin(), data.end());
        events.push_back(Event{tick, 0, bytes});
    }
    void control(int tick, int channel, int number, int value) {
        events.push_back(Event{tick, 1, {uint8_t(0xB0 | channel), uint8_t(number), uint8_t(value)}});
    }
    void program(int tick, int channel, int program) {
        events.push_back(Event{tick, 1, {uint8_t(0xC0 | channel), uint8_t(program)}});
    }
    // A pitch outside 0..127 or a non-positive length is dropped without a message. Velocity is
    // clamped to at least 1 because a note-on with velocity 0 acts as a note-off.
    void note(int tick, int length, int channel, int pitch, int velocity) {
        if (pitch < 0 || pitch > 127 || length <= 0)
            return;
        velocity = std::clamp(velocity, 1, 127);
        events.push_back(Event{tick, 2, {uint8_t(0x90 | channel), uint8_t(pitch), uint8_t(velocity)}});
        events.push_back(Event{tick + length, 0, {uint8_t(0x80 | channel), uint8_t(pitch), 0}});
    }
    // Builds a MIDI variable-length number: 7 bits per byte, most significant byte first, with the
    // high bit set on every byte except the last. 480 = 3*128+96 becomes 0x83 0x60.
    static void appendLength(std::vector<uint8_t>& out, size_t value) {
        uint8_t buffer[5];
        int count = 0;
        // The lowest 7 bits are stored first and carry no continuation bit, because they will be
        // written last.
        buffer[count++] = value & 0x7F;
        while (value >>= 7)
            buffer[count++] = uint8_t(0x80 | (value & 0x7F));
        // Emits the buffer in reverse, so the most significant group comes out first.
        while (count--)
            out.push_back(buffer[count]);
    }
};

// Absolute ticks, half-open: a span covers start up to but not including end.
struct ChordSpan {
    int start, end;
    Chord chord;
};

// tracks holds conductor, melody, bass, comp and drums at indexes 0 to 4. lengthTicks includes the
// closing pause, and writeSmf ends every track at that tick.
struct Arrangement {
    int lengthTicks = 0;
    std::vector<Track> tracks;
};

// MIDI channels counted from 0. Channel 9 is the General MIDI percussion channel, which is why
// setUpChannel sends it no program change.
constexpr int kMelody = 0, kBass = 1, kComp = 2, kDrums = 9;

// Root, third (3 semitones for minor, 4 for major), fifth (7) and, for a seventh chord, the minor
// seventh (10). Am on base 48 gives 57, 60, 64.
std::vector<int> chordTones(const Chord& chord, int base) {
    // Close voicing around 'base' (a C), root position.
    std::vector<int> tones = {base + chord.root, base + chord.root + (chord.minor ? 3 : 4), base + chord.root + 7};
    if (chord.seventh)
        tones.push_back(base + chord.root + 10);
    return tones;
}

// All messages sit at tick 0 with order 1, so they sort after the tick-0 metas and before any note
// at tick 0. Controllers 7, 10, 91 and 93 are the General MIDI volume, pan, reverb and chorus
// sends; chorus is always off.
void setUpChannel(Track& track, int channel, int program, int volume, int pan, int reverb) {
    if (channel != kDrums)
        track.program(0, channel, program);
    track.control(0, channel, 7, volume);
    track.control(0, channel, 10, pan);
    track.control(0, channel, 91, reverb);
    track.control(0, channel, 93, 0);
}

// Bass, accompaniment and drums of one bar.
void accompanyBar(const Tune& tune, int barStart, int barTicks, const std::vector<ChordSpan>& chords,
                  Track& bass, Track& comp, Track& drums, int barNumber) {
    // A linear search; a tick covered by no span gives a chord with root -1, and every helper
    // below then plays nothing.
    auto chordAt = [&](int tick) -> Chord {
        for (const auto& span : chords)
            if (tick >= span.start && tick < span.end)
                return span.chord;
        return Chord{};
    };
    const int q = kPpq, e = kPpq / 2, s = kPpq / 4;
    auto bassNote = [&](int offset, int length, bool fifth, int velocity) {
        const Chord chord = chordAt(barStart + offset);
        if (chord.root < 0)
            return;
        // Roots 0..7 give 36..43, and roots 8..11 drop an octave to 32..35, so the bass stays
        // within 32..43. A (9) becomes 45-12 = 33, and a fifth adds 7 on top.
        int pitch = 36 + chord.root; // C2 and up
        if (pitch > 43)
            pitch -= 12;
        if (fifth)
            pitch += 7;
        bass.note(barStart + offset, length, kBass, pitch, velocity);
    };
    auto compChord = [&](int offset, int length, int velocity) {
        if (tune.compProgram < 0)
            return;
        const Chord chord = chordAt(barStart + offset);
        if (chord.root < 0)
            return;
        // Roots G and above are voiced from 48, lower roots from 60, so the chords stay in one
        // register. G gives 55, 59, 62 and D gives 62, 66, 69.
        for (int pitch : chordTones(chord, chord.root >= 7 ? 48 : 60))
            comp.note(barStart + offset, length, kComp, pitch, velocity);
    };
    // Every drum hit lasts one sixteenth, whatever the style.
    auto drum = [&](int offset, int key, int velocity) { drums.note(barStart + offset, s, kDrums, key, velocity); };
    // General MIDI percussion key numbers.
    constexpr int kick = 36, snare = 38, closedHat = 42, pedalHat = 44, tambourine = 54, shaker = 70;

    switch (tune.style) {
    // On odd bars the second bass note moves to the fifth, alternating through the whole tune
    // because barNumber runs across sections.
    case Style::Reel: // 4/4: bass on 1 and 3, chords on 2 and 4
        bassNote(0, q - 30, false, 96);
        bassNote(2 * q, q - 30, (barNumber % 2) == 1, 90);
        compChord(q, e, 70);
        compChord(3 * q, e, 70);
        for (int k = 0; k < 8; ++k)
            drum(k * e, closedHat, k % 2 == 0 ? 70 : 50);
        drum(0, kick, 100);
        drum(2 * q, kick, 85);
        drum(q, snare, 70);
        drum(3 * q, snare, 70);
        break;
    // The two bass notes fall on the two dotted beats (0 and 720 ticks), and the hi-hat is
    // accented on the first eighth of each beat.
    case Style::Jig: // 6/8: bass on each dotted beat, chords on the off eighths
        bassNote(0, 2 * e - 30, false, 96);
        bassNote(3 * e, 2 * e - 30, true, 88);
        compChord(e, e - 20, 60);
        compChord(2 * e, e - 20, 55);
        compChord(4 * e, e - 20, 60);
        compChord(5 * e, e - 20, 55);
        for (int k = 0; k < 6; ++k)
            drum(k * e, closedHat, k % 3 == 0 ? 70 : 45);
        drum(0, kick, 100);
        drum(3 * e, kick, 80);
        drum(3 * e, tambourine, 55);
        break;
    // The bass alternates root and fifth from bar to bar, and the two chord hits sit on beats 2
    // and 3.
    case Style::Waltz: // 3/4: oom-pah-pah
        bassNote(0, q - 30, (barNumber % 2) == 1, 96);
        compChord(q, q - 60, 65);
        compChord(2 * q, q - 60, 60);
        drum(0, kick, 95);
        drum(q, pedalHat, 60);
        drum(2 * q, pedalHat, 55);
        drum(q, snare, 35);
        drum(2 * q, snare, 30);
        break;
    // Only the chord at the start of the bar counts. Its root is placed from 45 up to 52: E gives
    // 45+7 = 52, C gives 48, and G gives 55, which drops to 43. Root, fifth and octave then take
    // the first three sixteenths.
    case Style::Elise: { // 3/8: a broken chord in the left hand, a soft pad, a light shaker
        const Chord chord = chordAt(barStart);
        if (chord.root >= 0) {
            int root = 45 + ((chord.root - 9 + 12) % 12); // from A2 upwards
            if (root > 52)
                root -= 12;
            bass.note(barStart, s - 10, kBass, root, 80);
            bass.note(barStart + s, s - 10, kBass, root + 7, 70);
            bass.note(barStart + 2 * s, s - 10, kBass, root + 12, 70);
        }
        // The pad is held for the whole bar minus 20 ticks, so it ends just before the next chord.
        compChord(0, barTicks - 20, 45);
        for (int k = 0; k < 3; ++k)
            drum(k * e, shaker, k == 0 ? 55 : 38);
        drum(0, kick, 55);
        break;
    }
    }
}

// Walks the form bar by bar: parses the melody, checks that it fills the bar, emits the melody
// notes, divides the chord entry into equal spans and hands them to accompanyBar. tick and
// barNumber run on across sections, and a held closing chord follows the last bar.
Arrangement arrange(const Tune& tune) {
    // 3/8 gives 3*480*4/8 = 720 ticks and 4/4 gives 1920.
    const int barTicks = tune.beatsPerBar * kPpq * 4 / tune.beatUnit;
    // A unitDivisor of 16 gives 120 ticks per unit and 8 gives 240.
    const int unitTicks = kPpq * 4 / tune.unitDivisor;

    Arrangement result;
    result.tracks.resize(5);
    Track& conductor = result.tracks[0];
    Track& melody = result.tracks[1];
    Track& bass = result.tracks[2];
    Track& comp = result.tracks[3];
    Track& drums = result.tracks[4];
    conductor.name = tune.title;
    melody.name = "Melodie";
    bass.name = "Bas";
    comp.name = "Akkoorden";
    drums.name = "Slagwerk";

    // Rounded to the nearest microsecond: 184 bpm gives 60,000,000/184 = 326086.96, stored as
    // 326087 in the three big-endian bytes of the tempo meta event.
    const int microsPerQuarter = static_cast<int>(60'000'000.0 / tune.quarterBpm + 0.5);
    conductor.meta(0, 0x51, {uint8_t(microsPerQuarter >> 16), uint8_t(microsPerQuarter >> 8), uint8_t(microsPerQuarter)});
    // The time-signature meta stores the denominator as a power of two, so 8 becomes 3; 24 and 8
    // fill its clocks-per-click and 32nds-per-quarter fields.
    int denominatorPower = 0;
    while ((1 << denominatorPower) < tune.beatUnit)
        ++denominatorPower;
    conductor.meta(0, 0x58, {uint8_t(tune.beatsPerBar), uint8_t(denominatorPower), 24, 8});

    setUpChannel(melody, kMelody, tune.melodyProgram, tune.melodyVolume, 64, 40);
    setUpChannel(bass, kBass, tune.bassProgram, tune.bassVolume, 60, 20);
    if (tune.compProgram >= 0)
        setUpChannel(comp, kComp, tune.compProgram, tune.compVolume, 76, 40);
    setUpChannel(drums, kDrums, 0, tune.drumVolume, 52, 30);

    int tick = 0;
    int barNumber = 0;
    // Both carry over to the ending: lastChord is the final span of the final bar, and lastPitch
    // is the last melody note that sounded, transposition included.
    Chord lastChord;
    int lastPitch = -1;
    for (const FormItem& item : tune.form) {
        const auto found = tune.sections.find(item.section);
        if (found == tune.sections.end())
            fail("unknown section " + item.section + " in " + tune.file);
        const std::vector<std::string> bars = split(found->second.melody, '|');
        const std::vector<std::string> chordBars = split(found->second.chords, '|');
        if (bars.size() != chordBars.size())
            fail("melody and chords differ in bar count in " + tune.file + " section " + item.section);
        for (size_t b = 0; b < bars.size(); ++b, ++barNumber, tick += barTicks) {
            const std::vector<Note> notes = parseBar(bars[b], tune, unitTicks);
            int total = 0;
            for (const Note& n : notes)
                total += n.length;
            if (total != barTicks)
                fail("bar " + std::to_string(b + 1) + " of section " + item.section + " in " + tune.file +
                     " does not fill the bar: " + bars[b]);
            for (const Note& n : notes) {
                if (n.pitch < 0)
                    continue;
                // A note starting on a beat gets velocity 100, any other 84. A jig has two beats
                // per bar: 1440/2 = 720, so only starts at 0 and 720 are strong, while 4/4 accents
                // every 480 ticks.
                const bool strong = (n.start % (barTicks / (tune.style == Style::Jig ? 2 : tune.beatsPerBar))) == 0;
                // A small gap between notes keeps the tune lively.
                const int gap = std::min(40, n.length / 6);
                // The note is shortened by min(40, length/6): an eighth of 240 loses 40 ticks and
                // a sixteenth of 120 loses 20.
                melody.note(tick + n.start, n.length - gap, kMelody, n.pitch + item.transpose, strong ? 100 : 84);
                lastPitch = n.pitch + item.transpose;
            }
            std::vector<ChordSpan> spans;
            // Chord names within one bar are separated by spaces, and each gets an equal share: "G
            // A" in 4/4 gives two spans of 960 ticks.
            std::istringstream chordList(chordBars[b]);
            std::vector<std::string> names;
            for (std::string name; chordList >> name;)
                names.push_back(name);
            // Throws when a bar has no chord name, or when the bar's ticks do not divide evenly
            // among the names.
            if (names.empty() || barTicks % names.size() != 0)
                fail("bad chord list in " + tune.file + ": " + chordBars[b]);
            const int spanTicks = barTicks / static_cast<int>(names.size());
            for (size_t k = 0; k < names.size(); ++k) {
                spans.push_back(ChordSpan{tick + static_cast<int>(k) * spanTicks,
                                          tick + static_cast<int>(k + 1) * spanTicks, parseChord(names[k])});
                lastChord = spans.back().chord;
            }
            accompanyBar(tune, tick, barTicks, spans, bass, comp, drums, barNumber);
        }
    }

    // Ending: one held chord with a cymbal, then a short breath before the file ends.
    if (lastChord.root >= 0) {
        // At least two quarters: a 3/8 bar of 720 ticks still gets 960.
        const int hold = std::max(barTicks, 2 * kPpq);
        // The root plus 36, lowered an octave only for roots 8..11.
        bass.note(tick, hold, kBass, 36 + lastChord.root - (lastChord.root > 7 ? 12 : 0), 100);
        if (tune.compProgram >= 0)
            for (int pitch : chordTones(lastChord, lastChord.root >= 7 ? 48 : 60))
                comp.note(tick, hold, kComp, pitch, 70);
        if (lastPitch >= 0) {
            // The tonic of the last chord, near where the melody ended.
            int tonic = lastPitch - ((lastPitch - lastChord.root) % 12 + 12) % 12;
            melody.note(tick, hold, kMelody, tonic, 90);
        }
        // Keys 49 and 36 are the General MIDI crash cymbal and bass drum, each one quarter long.
        drums.note(tick, kPpq, kDrums, 49, 90);
        drums.note(tick, kPpq, kDrums, 36, 100);
        // Moves past the held chord plus an eighth of silence. When the last chord is "-", there
        // is no ending and the length stops at the end of the last bar.
        tick += hold + kPpq / 2;
    }
    result.lengthTicks = tick;
    return result;
}

// ---------------------------------------------------------------- writing

void put16(std::vector<uint8_t>& out, int value) {
    // Big-endian, as the MIDI file format requires; put32 below does the same with four bytes.
    out.push_back(uint8_t(value >> 8));
    out.push_back(uint8_t(value));
}
void put32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(uint8_t(value >> shift));
}

// Writes a format-1 header with the track count and kPpq as the division, then one chunk per
// track. The arrangement is taken by value because each track gets a name event added and its
// events sorted before conversion to deltas.
std::vector<uint8_t> writeSmf(Arrangement arrangement) {
    std::vector<uint8_t> out = {'M', 'T', 'h', 'd'};
    put32(out, 6);
    put16(out, 1);
    put16(out, static_cast<int>(arrangement.tracks.size()));
    put16(out, kPpq);
    for (Track& track : arrangement.tracks) {
        std::vector<uint8_t> name(track.name.begin(), track.name.end());
        // Every track gets a name event at tick 0, the conductor included, whose name is the
        // tune's title.
        track.meta(0, 0x03, name);
        // A stable sort keeps insertion order among events with equal tick and order, so the same
        // tables always give the same bytes.
        std::stable_sort(track.events.begin(), track.events.end(), [](const Event& a, const Event& b) {
            return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
        });
        std::vector<uint8_t> body;
        int now = 0;
        for (const Event& event : track.events) {
            // Deltas are never negative because the events are sorted by tick.
            Track::appendLength(body, static_cast<size_t>(event.tick - now));
            body.insert(body.end(), event.bytes.begin(), event.bytes.end());
            now = event.tick;
        }
        // Every track ends at lengthTicks so all tracks finish together; if an event lies beyond
        // that tick, the end-of-track follows it with delta 0.
        Track::appendLength(body, static_cast<size_t>(std::max(0, arrangement.lengthTicks - now)));
        body.insert(body.end(), {0xFF, 0x2F, 0x00});
        out.insert(out.end(), {'M', 'T', 'r', 'k'});
        // The chunk length is the size of the body after the deltas are encoded.
        put32(out, static_cast<uint32_t>(body.size()));
        out.insert(out.end(), body.begin(), body.end());
    }
    return out;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: telkiran_midigen <output folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    try {
        for (const Tune& tune : tunes()) {
            const Arrangement arrangement = arrange(tune);
            // Ticks become quarters, then seconds at the tempo: 24000 ticks at 184 bpm is 50
            // quarters, about 16.3 s, which would throw.
            const double seconds = arrangement.lengthTicks / static_cast<double>(kPpq) * 60.0 / tune.quarterBpm;
            if (seconds < 30.0 || seconds > 90.0)
                fail(tune.file + " lasts " + std::to_string(seconds) + " s, outside 30..90 s");
            const std::vector<uint8_t> bytes = writeSmf(arrangement);
            const std::string path = folder + "/" + tune.file;
            // Opened in binary mode so no line-end translation touches the bytes; the stream state
            // is checked only after the write.
            std::ofstream file(path, std::ios::binary | std::ios::trunc);
            file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            if (!file)
                fail("cannot write " + path);
            std::printf("%-16s %5.1f s\n", tune.file.c_str(), seconds);
        }
    } catch (const std::exception& error) {
        // A failure in any tune ends the run with exit code 1, and the later tunes are not
        // written.
        std::fprintf(stderr, "telkiran_midigen: %s\n", error.what());
        return 1;
    }
    return 0;
}
