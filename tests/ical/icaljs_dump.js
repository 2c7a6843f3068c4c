// Prints the events of a calendar file as parsed by ical.js, one JSON object each.
const fs = require('fs');
const ICAL = require('ical.js');
const root = new ICAL.Component(ICAL.parse(fs.readFileSync(process.argv[2], 'utf8')));
const events = root.getAllSubcomponents('vevent').map((vevent) => {
  const start = vevent.getFirstPropertyValue('dtstart');
  return {
    start: start.toString(),
    floating: start.zone === ICAL.Timezone.localTimezone,
    minutes: vevent.getFirstPropertyValue('duration').toSeconds() / 60,
    summary: vevent.getFirstPropertyValue('summary'),
    description: vevent.getFirstPropertyValue('description') || '',
    location: vevent.getFirstPropertyValue('location') || '',
    priority: vevent.getFirstPropertyValue('priority') || 0,
    categories: vevent.getAllProperties('categories').map((p) => p.getFirstValue()),
    key: vevent.getFirstPropertyValue('x-vantrel-key') || '',
  };
});
process.stdout.write(JSON.stringify(events));
