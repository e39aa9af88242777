"""Writes a question file of N varied questions (Windows-1252, CR LF) to the given path."""
import sys

LADDER = [0, 100, 200, 300, 500, 1000, 2000, 4000, 8000, 16000, 32000, 64000, 125000,
          250000, 500000]


def main(path, count):
    out = ["[Thema]", "Thema=Allgemeinwissen für die Klasse 7b", f"Fragen={count}",
           "Autor=Frau Müller, Städtisches Gymnasium", ""]
    for i in range(1, count + 1):
        out += [f"[{i}]",
                f"FZ1=Frage {i}: Welche der folgenden Aussagen über die Größe und Lage",
                "FZ2=des Bodensees, der an drei Länder grenzt, trifft zu?",
                "FZ3=" + ("Es gibt nur eine richtige Antwort." if i % 3 == 0 else ""),
                f"Min={LADDER[i % 8]}", f"Max={LADDER[8 + i % 7]}",
                "Antwort_1=1Er ist etwa 536 km² groß und tief",
                "Antwort_2=0Er liegt ganz in Österreich\tund der Schweiz",
                "Antwort_3=0Er kostet 5 € Eintritt",
                "Antwort_4=0Er ist der größte See Europas", ""]
    with open(path, "wb") as file:
        file.write(("\r\n".join(out) + "\r\n").encode("cp1252"))


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]))
