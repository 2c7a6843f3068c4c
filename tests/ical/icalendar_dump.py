# Prints the events of a calendar file as python-icalendar reads them, one line
# each, every text field hex-encoded UTF-8 so that the C++ test compares bytes:
# uid, dtstamp (as written), start (YYYYMMDDTHHMM, floating), minutes,
# summary, description, location, categories (hex names joined by commas).
import sys
import icalendar
import dateutil  # noqa: F401  (the reader's own dependency, checked to be there)


def hexed(value):
    return (str(value) if value is not None else "").encode("utf-8").hex()


with open(sys.argv[1], "rb") as handle:
    calendar = icalendar.Calendar.from_ical(handle.read())
for event in calendar.walk("VEVENT"):
    start = event.decoded("DTSTART")
    minutes = int(event.decoded("DURATION").total_seconds() // 60)
    stamp = event.get("DTSTAMP")
    names = []
    for value in event.get("CATEGORIES", []) if isinstance(event.get("CATEGORIES"), list) else [event.get("CATEGORIES")]:
        if value is not None:
            names.extend(str(name) for name in value.cats)
    print("\t".join([
        hexed(event.get("UID")),
        stamp.to_ical().decode() if stamp is not None else "",
        ("%04d%02d%02dT%02d%02d" % (start.year, start.month, start.day, start.hour, start.minute))
        + ("" if start.tzinfo is None else "Z"),
        str(minutes),
        hexed(event.get("SUMMARY")),
        hexed(event.get("DESCRIPTION")),
        hexed(event.get("LOCATION")),
        ",".join(name.encode("utf-8").hex() for name in names),
    ]))
