#!/usr/bin/env python3
"""Writes examples/beispiel-quiz.txt, the question file shipped with the game.

The file is produced in exactly the layout the designer's save writes
(Windows-1252, CR LF), so opening and saving it in the designer changes
nothing. Run from anywhere: python3 tools/example_quiz/make_example_quiz.py
"""

from pathlib import Path

TOPIC = "Allgemeinwissen für die Klasse"
AUTHOR = "Kwislaro-Team"

LADDER = [0, 100, 200, 300, 500, 1000, 2000, 4000, 8000, 16000, 32000,
          64000, 125000, 250000, 500000]

# The amounts already won before questions 1 to 15 of a game.
DRAW_AMOUNTS = LADDER

MIN_PER_AMOUNT = 4
MAX_QUESTION_LINE = 60
MAX_ANSWER = 30

# Each entry: question lines (one to three), the right answer, three wrong ones,
# and, where a question is easier or harder than its neighbours, its own
# (Min, Max). Bands are (Min, Max); later bands are harder. An entry keeps its
# place in its band, so the numbers of the other questions stay.
BANDS = [
    ((0, 200), [
        (["Wie viele Tage hat eine Woche?"], "7", "5", "6", "8"),
        (["Welche Farbe entsteht, wenn man Blau und Gelb mischt?"],
         "Grün", "Rot", "Lila", "Orange"),
        (["Welches Tier wird „König der Tiere“ genannt?"],
         "Der Löwe", "Der Elefant", "Der Adler", "Der Bär"),
        (["Wie viele Beine hat eine Spinne?"], "8", "6", "4", "10"),
        (["Wie heißt die Hauptstadt von Deutschland?"],
         "Berlin", "München", "Hamburg", "Köln"),
        (["Wie viele Minuten hat eine Stunde?"], "60", "100", "30", "24"),
        (["In welcher Jahreszeit verlieren bei uns viele Bäume",
          "ihre Blätter?"],
         "Im Herbst", "Im Frühling", "Im Sommer", "Im Winter"),
        (["Was ergibt 7 + 8?"], "15", "14", "16", "13"),
        (["Welches dieser Tiere legt Eier?"],
         "Das Huhn", "Die Kuh", "Das Pferd", "Der Hund"),
        (["Wie heißt der erste Monat des Jahres?"],
         "Januar", "Februar", "März", "Dezember"),
        (["Wie viele Cent ergeben einen Euro?"], "100", "10", "1000", "50"),
        (["Welche Ampelfarbe bedeutet „Halt“?"],
         "Rot", "Grün", "Blau", "Weiß"),
        (["Bei welcher Sportart gibt es den Elfmeter?"],
         "Fußball", "Tennis", "Golf", "Schwimmen"),
        (["An welchem Baum wachsen Eicheln?"],
         "An der Eiche", "An der Buche", "An der Tanne", "An der Birke"),
    ]),
    ((0, 300), [
        (["Wie viele Spieler einer Mannschaft stehen beim Fußball",
          "gleichzeitig auf dem Spielfeld?"], "11", "9", "10", "12"),
        (["Welcher Himmelskörper kreist um die Erde?"],
         "Der Mond", "Die Sonne", "Der Mars", "Der Jupiter"),
        (["Wie viele Ecken hat ein Würfel?"], "8", "6", "12", "4"),
        (["Welches Organ pumpt das Blut durch den Körper?"],
         "Das Herz", "Die Lunge", "Die Leber", "Die Niere"),
        (["Was ist das Gegenteil von „hell“?"],
         "dunkel", "laut", "warm", "leicht"),
        (["Woraus besteht das Eis auf einem zugefrorenen See?"],
         "Aus Wasser", "Aus Glas", "Aus Salz", "Aus Zucker"),
        (["Wie viele Zentimeter hat ein Meter?"], "100", "10", "1000", "60"),
        (["Welches Instrument hat schwarze und weiße Tasten?"],
         "Das Klavier", "Die Geige", "Die Trompete", "Die Trommel"),
        (["Welcher Wochentag folgt auf den Mittwoch?"],
         "Donnerstag", "Dienstag", "Freitag", "Montag"),
        (["Wie heißt das Junge eines Pferdes?"],
         "Das Fohlen", "Das Kalb", "Das Lamm", "Das Ferkel"),
        (["Welche Nummer wählt man in Deutschland, um die",
          "Feuerwehr zu rufen?"], "112", "110", "911", "111"),
        (["Wie lautet die Mehrzahl von „Baum“?"],
         "die Bäume", "die Baums", "die Baumen", "die Bäumer"),
        (["Wie heißt die Hauptstadt von Italien?"],
         "Rom", "Mailand", "Venedig", "Neapel"),
        (["Wie heißt die Hauptstadt von Österreich?"],
         "Wien", "Salzburg", "Graz", "Innsbruck"),
        (["Womit nimmt eine Pflanze Wasser aus dem Boden auf?"],
         "Mit den Wurzeln", "Mit den Blüten", "Mit den Blättern",
         "Mit den Früchten"),
        (["Wie viele Millimeter hat ein Zentimeter?"],
         "10", "100", "5", "1000"),
        (["Wie lange dauert die reguläre Spielzeit eines",
          "Fußballspiels?"],
         "90 Minuten", "60 Minuten", "100 Minuten", "120 Minuten"),
        (["Was misst man mit einem Thermometer?"],
         "Die Temperatur", "Die Zeit", "Das Gewicht", "Die Länge"),
    ]),
    ((100, 500), [
        (["Welcher Planet ist der Sonne am nächsten?"],
         "Merkur", "Venus", "Mars", "Jupiter"),
        (["Bei wie viel Grad Celsius gefriert Wasser",
          "bei normalem Luftdruck?"], "0 °C", "4 °C", "-10 °C", "100 °C"),
        (["Welches ist das größte Tier der Erde?"],
         "Der Blauwal", "Der Elefant", "Die Giraffe", "Der Weiße Hai"),
        (["Wie viele Bundesländer hat Deutschland?"], "16", "12", "14", "18"),
        (["Zu welcher Wortart gehört das Wort „laufen“?"],
         "Verb", "Nomen", "Adjektiv", "Artikel"),
        (["Wie viel ist 9 × 9?"], "81", "72", "99", "90"),
        (["Welcher Fluss fließt durch Köln?"],
         "Der Rhein", "Die Elbe", "Die Donau", "Die Weser"),
        (["Wie viele Saiten hat eine gewöhnliche Gitarre?"],
         "6", "4", "5", "8"),
        (["In welchem Land stehen die Pyramiden von Gizeh?"],
         "Ägypten", "Mexiko", "Griechenland", "Marokko"),
        (["Wie heißt die Hauptstadt von Frankreich?"],
         "Paris", "Lyon", "Marseille", "Brüssel"),
        (["Wie nennt man Tiere, die Pflanzen und Fleisch fressen?"],
         "Allesfresser", "Fleischfresser", "Pflanzenfresser", "Aasfresser"),
        (["An welche beiden Meere grenzt Deutschland?"],
         "Nordsee und Ostsee", "Ostsee und Mittelmeer",
         "Nordsee und Mittelmeer", "Ostsee und Schwarzes Meer"),
        (["Wie schreibt man die Zahl 1.000.000 in Worten?"],
         "eine Million", "eine Milliarde", "eine Billion", "hunderttausend"),
        (["Wie viele Tage hat ein Schaltjahr?"], "366", "365", "364", "367"),
        (["Welcher Ozean liegt zwischen Europa und Amerika?"],
         "Der Atlantik", "Der Pazifik", "Der Indische Ozean",
         "Das Südpolarmeer"),
        (["Welcher Planet wird „der Rote Planet“ genannt?"],
         "Mars", "Venus", "Saturn", "Merkur"),
        (["Welches Tier zeigt das Wappen der Bundesrepublik",
          "Deutschland?"], "Den Adler", "Den Löwen", "Den Bären", "Den Hirsch"),
        (["Wie viele Ringe hat das Symbol der Olympischen Spiele?"],
         "5", "4", "6", "7"),
        (["Welches dieser Wörter ist ein Adjektiv?"],
         "schnell", "laufen", "das Haus", "und"),
    ]),
    ((300, 2000), [
        (["Welches Gas nehmen Pflanzen bei der Fotosynthese auf?"],
         "Kohlendioxid", "Sauerstoff", "Stickstoff", "Wasserstoff"),
        (["Welcher ist der größte Ozean der Erde?"],
         "Der Pazifik", "Der Atlantik", "Der Indische Ozean",
         "Das Nordpolarmeer"),
        (["Wer schrieb das Drama „Faust“?"],
         "Johann Wolfgang von Goethe", "Friedrich Schiller",
         "Gotthold Ephraim Lessing", "Heinrich Heine"),
        (["Wie viel Grad hat ein rechter Winkel?"], "90°", "45°", "180°", "60°"),
        (["Welche chemische Formel hat Wasser?"], "H2O", "CO2", "O2", "CH4"),
        (["Welches Land hat die Form eines Stiefels?"],
         "Italien", "Spanien", "Griechenland", "Portugal"),
        (["Wie viele Spieler einer Mannschaft stehen beim",
          "Hallenvolleyball auf dem Feld?"], "6", "5", "7", "8"),
        (["Wie heißt der höchste Berg Deutschlands?"],
         "Die Zugspitze", "Der Watzmann", "Der Brocken", "Der Feldberg"),
        (["Welches dieser Tiere ist kein Säugetier?"],
         "Der Pinguin", "Der Delfin", "Die Fledermaus", "Der Wal"),
        (["Wie viele Buchstaben hat das deutsche Alphabet",
          "ohne Ä, Ö, Ü und ß?"], "26", "24", "28", "30"),
        (["Wie lautet das Präteritum von „gehen“?"],
         "ich ging", "ich gang", "ich gehte", "ich bin gegangen"),
        (["Aus wie vielen Linien besteht ein Notensystem?"],
         "5", "4", "6", "7"),
        (["Welches dieser Instrumente ist ein Blechblasinstrument?"],
         "Die Trompete", "Die Klarinette", "Die Geige", "Die Harfe"),
        (["Welche Form hat ein Stoppschild in Deutschland?"],
         "Achteck", "Dreieck", "Kreis", "Sechseck"),
        (["Zu welcher Tiergruppe gehört der Frosch?"],
         "Amphibien", "Reptilien", "Fische", "Insekten"),
        (["Welches Wort bedeutet dasselbe wie „beginnen“?"],
         "anfangen", "aufhören", "beenden", "warten"),
        (["Wie viel sind 25 % von 200?"], "50", "25", "75", "40"),
        (["Wie heißt die Hauptstadt von Japan?"],
         "Tokio", "Osaka", "Kyoto", "Peking"),
        (["Welcher ist der höchste Berg der Erde,",
          "gemessen über dem Meeresspiegel?"],
         "Der Mount Everest", "Der K2", "Der Mont Blanc",
         "Der Kilimandscharo"),
    ]),
    ((1000, 8000), [
        (["Wer malte die „Mona Lisa“?"],
         "Leonardo da Vinci", "Michelangelo", "Raffael", "Rembrandt"),
        (["Wie heißt die Hauptstadt von Spanien?"],
         "Madrid", "Barcelona", "Sevilla", "Valencia", (300, 2000)),
        (["Welcher ist der größte Planet unseres Sonnensystems?"],
         "Jupiter", "Saturn", "Neptun", "Uranus"),
        (["Wie viele Zähne hat das vollständige Gebiss eines",
          "Erwachsenen mit Weisheitszähnen?"], "32", "28", "24", "36"),
        (["In welchem Jahr fiel die Berliner Mauer?"],
         "1989", "1961", "1990", "1985"),
        (["Welcher berühmte Komponist wurde 1770 in Bonn geboren?"],
         "Ludwig van Beethoven", "Wolfgang Amadeus Mozart",
         "Johann Sebastian Bach", "Joseph Haydn"),
        (["Wie heißt die Wissenschaft von den Lebewesen?"],
         "Biologie", "Geologie", "Physik", "Astronomie", (0, 300)),
        (["Was ist die Quadratwurzel aus 144?"], "12", "14", "11", "16"),
        (["Welches Metall ist bei Zimmertemperatur flüssig?"],
         "Quecksilber", "Blei", "Zinn", "Aluminium"),
        (["Wie viele Sterne zeigt die Flagge der",
          "Europäischen Union?"], "12", "15", "27", "10"),
        (["Wie viele Planeten hat unser Sonnensystem?"],
         "8", "9", "7", "10"),
        (["Wie lang ist die Strecke eines Marathonlaufs?"],
         "42,195 km", "40 km", "21,1 km", "50 km"),
        (["Welches ist das schnellste Landtier der Erde?"],
         "Der Gepard", "Der Löwe", "Der Windhund", "Der Strauß"),
        (["Wie nennt man den Übergang von flüssigem Wasser",
          "zu Wasserdampf?"],
         "Verdampfen", "Kondensieren", "Schmelzen", "Gefrieren"),
        (["Welche dieser Zahlen ist eine Primzahl?"],
         "17", "15", "21", "27"),
        (["Aus welchem Land stammt die Sportart Judo?"],
         "Japan", "China", "Korea", "Thailand"),
        (["Wie schreibt man den Bruch 3/4 als Dezimalzahl?"],
         "0,75", "0,34", "0,7", "1,33"),
        (["Wie nennt man den Abstand vom Mittelpunkt eines",
          "Kreises zu seinem Rand?"],
         "Radius", "Durchmesser", "Umfang", "Sehne"),
        (["In welchem Jahr erreichte Christoph Kolumbus",
          "erstmals Amerika?"], "1492", "1498", "1453", "1517"),
    ]),
    ((4000, 32000), [
        (["Wie viele Tasten hat ein übliches Klavier?"],
         "88", "76", "96", "64"),
        (["Wie heißt die Hauptstadt von Australien?"],
         "Canberra", "Sydney", "Melbourne", "Perth"),
        (["Welches Gas kommt in der Luft am häufigsten vor?"],
         "Stickstoff", "Sauerstoff", "Kohlendioxid", "Argon"),
        (["In welchem Jahr betraten erstmals Menschen den Mond?"],
         "1969", "1965", "1972", "1961"),
        (["Wer stellte die Relativitätstheorie auf?"],
         "Albert Einstein", "Isaac Newton", "Max Planck", "Niels Bohr"),
        (["Welches ist der längste Fluss Europas?"],
         "Die Wolga", "Die Donau", "Der Rhein", "Der Dnepr"),
        (["Welche Stadt war bis zur Wiedervereinigung 1990",
          "Hauptstadt der Bundesrepublik Deutschland?"],
         "Bonn", "Frankfurt am Main", "Köln", "Düsseldorf"),
        (["Wie groß ist die Summe der Innenwinkel",
          "in einem Dreieck?"], "180°", "360°", "90°", "270°"),
        (["Welcher ist der flächenmäßig größte Kontinent?"],
         "Asien", "Afrika", "Nordamerika", "Südamerika"),
        (["In welcher Stadt fanden 1972 die Olympischen",
          "Sommerspiele statt?"],
         "München", "Montreal", "Mexiko-Stadt", "Moskau"),
        (["Welcher Vogel kann auch rückwärts fliegen?"],
         "Der Kolibri", "Der Specht", "Die Schwalbe", "Der Adler"),
        (["Wer war der erste Bundeskanzler der",
          "Bundesrepublik Deutschland?"],
         "Konrad Adenauer", "Willy Brandt", "Ludwig Erhard",
         "Helmut Schmidt"),
        (["Wie heißt die Währung Japans?"], "Yen", "Won", "Yuan", "Rupie"),
        (["Wie viele Spieler einer Mannschaft stehen beim",
          "Handball auf dem Feld, den Torwart mitgezählt?"],
         "7", "6", "5", "11"),
        (["Welche Stadt wird auch die „Ewige Stadt“ genannt?"],
         "Rom", "Athen", "Istanbul", "Paris"),
        (["Wie viele Monate eines Jahres haben 31 Tage?"],
         "7", "6", "5", "8"),
        (["Wie viele Bits ergeben ein Byte?"], "8", "4", "16", "10"),
        (["In welcher Einheit misst man elektrische Spannung?"],
         "Volt", "Ampere", "Watt", "Ohm"),
        (["Aus wie vielen Löchern besteht eine übliche",
          "Runde Golf?"], "18", "9", "12", "24"),
    ]),
    ((16000, 125000), [
        (["Wie viele Zeilen hat ein klassisches Sonett?"],
         "14", "12", "10", "16"),
        (["Welches chemische Element hat das Symbol „Fe“?"],
         "Eisen", "Fluor", "Francium", "Blei"),
        (["Wer entdeckte die Gesetze der Planetenbewegung,",
          "die heute seinen Namen tragen?"],
         "Johannes Kepler", "Galileo Galilei", "Nikolaus Kopernikus",
         "Tycho Brahe"),
        (["Wie heißt die Hauptstadt von Kanada?"],
         "Ottawa", "Toronto", "Montreal", "Vancouver"),
        (["In welchem Jahr begann der Dreißigjährige Krieg?"],
         "1618", "1648", "1517", "1555"),
        (["Wie viele Knochen hat ein erwachsener Mensch",
          "ungefähr?"], "etwa 200", "etwa 100", "etwa 400", "etwa 800"),
        (["Wer komponierte die Oper „Die Zauberflöte“?"],
         "Wolfgang Amadeus Mozart", "Ludwig van Beethoven",
         "Richard Wagner", "Giuseppe Verdi"),
        (["Aus wie vielen Karten besteht ein Skatblatt?"],
         "32", "52", "36", "24"),
        (["Welcher Staat hat die größte Fläche der Welt?"],
         "Russland", "Kanada", "China", "Die USA"),
        (["Welcher Vulkan zerstörte im Jahr 79 n. Chr.",
          "die Stadt Pompeji?"],
         "Der Vesuv", "Der Ätna", "Der Stromboli", "Die Hekla"),
        (["Welches ist das größte Organ des Menschen?"],
         "Die Haut", "Die Leber", "Die Lunge", "Das Gehirn"),
        (["Wie nennt man ein Wort, das rückwärts gelesen",
          "gleich bleibt, wie „Otto“?"],
         "Palindrom", "Anagramm", "Synonym", "Homonym"),
        (["Welche Dur-Tonart hat keine Vorzeichen?"],
         "C-Dur", "G-Dur", "F-Dur", "D-Dur"),
    ]),
    ((64000, 500000), [
        (["In welchem Jahr wurde die Bundesrepublik",
          "Deutschland gegründet?"], "1949", "1945", "1955", "1961"),
        (["Wer erfand um 1450 den Buchdruck mit",
          "beweglichen Lettern in Europa?"],
         "Johannes Gutenberg", "Martin Luther", "Albrecht Dürer",
         "Leonardo da Vinci"),
        (["Welches chemische Element hat die Ordnungszahl 1?"],
         "Wasserstoff", "Helium", "Sauerstoff", "Kohlenstoff"),
        (["Wie viele Sekunden hat ein Tag?"],
         "86.400", "36.000", "24.000", "144.000"),
        (["Welcher Fluss fließt durch mehr Staaten als",
          "jeder andere Fluss der Erde?"],
         "Die Donau", "Der Rhein", "Die Wolga", "Die Elbe"),
        (["Wer schrieb die Erzählung „Die Verwandlung“?"],
         "Franz Kafka", "Thomas Mann", "Hermann Hesse", "Bertolt Brecht"),
        (["Welcher Stoff ist der Hauptbestandteil von Erdgas?"],
         "Methan", "Propan", "Butan", "Ethanol"),
        (["Welcher Physiker entdeckte 1895 die nach ihm",
          "benannten Strahlen?"],
         "Wilhelm Conrad Röntgen", "Max Planck", "Heinrich Hertz",
         "Albert Einstein"),
        (["Welcher König wurde „der Alte Fritz“ genannt?"],
         "Friedrich II. von Preußen", "Friedrich I. Barbarossa",
         "Wilhelm I.", "Ludwig XIV."),
        (["Wie heißt die Punktschrift für blinde Menschen?"],
         "Brailleschrift", "Keilschrift", "Kurzschrift", "Morsecode"),
        (["Welche Größe wird in der Einheit Hertz gemessen?"],
         "Die Frequenz", "Die Leistung", "Die Spannung", "Die Lautstärke"),
        (["Wer schrieb das Drama „Die Räuber“?"],
         "Friedrich Schiller", "Johann Wolfgang von Goethe",
         "Heinrich von Kleist", "Gotthold Ephraim Lessing"),
    ]),
    ((250000, 500000), [
        (["Wie schnell ist das Licht im Vakuum ungefähr?"],
         "etwa 300.000 km/s", "etwa 30.000 km/s", "etwa 3.000 km/s",
         "etwa 3.000.000 km/s"),
        (["Nach welchem Mathematiker ist der Satz",
          "a² + b² = c² benannt?"],
         "Pythagoras", "Euklid", "Archimedes", "Thales", (16000, 125000)),
        (["In welchem Jahr veröffentlichte Martin Luther",
          "seine 95 Thesen?"], "1517", "1492", "1521", "1555"),
        (["Wie viele Chromosomen hat eine menschliche",
          "Körperzelle normalerweise?"], "46", "23", "48", "44"),
        (["Welcher Stoff hat die chemische Formel NaCl?"],
         "Kochsalz", "Zucker", "Kalk", "Soda"),
        (["Wer komponierte die „Brandenburgischen Konzerte“?"],
         "Johann Sebastian Bach", "Georg Friedrich Händel",
         "Antonio Vivaldi", "Joseph Haydn"),
        (["Welches chemische Element hat das Symbol „Au“?"],
         "Gold", "Silber", "Aluminium", "Argon"),
        (["Wie lange braucht das Licht der Sonne ungefähr",
          "bis zur Erde?"],
         "etwa 8 Minuten", "etwa 8 Sekunden", "etwa 1 Stunde",
         "etwa 1 Tag"),
        (["Wie heißt die innerste Schicht der Erde?"],
         "Der Erdkern", "Der Erdmantel", "Die Erdkruste", "Die Lithosphäre"),
    ]),
]

# Position (1..4) of the right answer, cycled over the questions; each
# position occurs equally often and no fixed rhythm is easy to spot.
RIGHT_POSITIONS = [3, 1, 4, 2, 2, 4, 1, 3, 4, 3, 2, 1, 1, 2, 4, 3]


def build_questions():
    questions = []
    for (low, high), entries in BANDS:
        for lines, right, *rest in entries:
            wrong, own_band = rest[:3], rest[3:]
            assert len(wrong) == 3 and len(own_band) <= 1, lines
            q_min, q_max = own_band[0] if own_band else (low, high)
            position = RIGHT_POSITIONS[len(questions) % len(RIGHT_POSITIONS)]
            answers = ["0" + text for text in wrong]
            answers.insert(position - 1, "1" + right)
            questions.append({
                "lines": (lines + ["", "", ""])[:3],
                "min": q_min,
                "max": q_max,
                "answers": answers,
            })
    return questions


def check_text(text, limit, what):
    assert text == text.strip(), f"{what}: blanks at an end: {text!r}"
    assert not any(ord(c) < 32 for c in text), f"{what}: control char: {text!r}"
    assert len(text) <= limit, f"{what}: {len(text)} > {limit}: {text!r}"
    text.encode("cp1252")  # raises on characters the file cannot hold


def check(questions):
    for text in (TOPIC, AUTHOR):
        check_text(text, 200, "header")
    seen = set()
    for q in questions:
        lines = q["lines"]
        assert lines[0], "question without text"
        # The game joins the three lines with line breaks: an empty line
        # between two filled ones would show as a gap.
        assert not (lines[1] == "" and lines[2] != ""), lines
        for line in lines:
            check_text(line, MAX_QUESTION_LINE, "question line")
        key = " ".join(lines)
        assert key not in seen, f"duplicate question: {key}"
        seen.add(key)
        assert q["min"] in LADDER and q["max"] in LADDER, key
        assert q["min"] <= q["max"], key
        answers = q["answers"]
        assert len(answers) == 4, key
        assert sum(a[0] == "1" for a in answers) == 1, key
        assert all(a[0] in "01" for a in answers), key
        texts = [a[1:] for a in answers]
        assert len(set(texts)) == 4, f"repeated answer: {key}"
        for text in texts:
            assert text, key
            check_text(text, MAX_ANSWER, "answer")

    counts = {a: sum(q["min"] <= a <= q["max"] for q in questions)
              for a in DRAW_AMOUNTS}
    for amount, count in counts.items():
        assert count >= MIN_PER_AMOUNT, f"only {count} questions for {amount}"
    return counts


def render(questions):
    out = ["[Thema]", "Thema=" + TOPIC, f"Fragen={len(questions)}",
           "Autor=" + AUTHOR, ""]
    for i, q in enumerate(questions, start=1):
        out.append(f"[{i}]")
        for k, line in enumerate(q["lines"], start=1):
            out.append(f"FZ{k}={line}")
        out.append(f"Min={q['min']}")
        out.append(f"Max={q['max']}")
        for k, answer in enumerate(q["answers"], start=1):
            out.append(f"Antwort_{k}={answer}")
        out.append("")
    return "".join(line + "\r\n" for line in out).encode("cp1252")


def main():
    questions = build_questions()
    counts = check(questions)
    target = (Path(__file__).resolve().parents[2] / "examples"
              / "beispiel-quiz.txt")
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(render(questions))

    positions = [next(i for i, a in enumerate(q["answers"], 1) if a[0] == "1")
                 for q in questions]
    print(f"{target}: {len(questions)} questions")
    print("right answer at position 1..4:",
          [positions.count(p) for p in range(1, 5)])
    print("questions per amount already won:")
    for amount, count in counts.items():
        print(f"  {amount:>7}: {count}")


if __name__ == "__main__":
    main()
