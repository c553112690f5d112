// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the list, sends each tick back to the program, and asks for the list again every two
// seconds, so that lines saved at the desk and ticks made on another phone appear here too.
'use strict';

const lines = document.getElementById('lines');
const statusText = document.getElementById('status');
// The page's words, in the program's language.
const words = document.body.dataset;
let shown = '';
let sending = 0;

function text(tag, className, content) {
  const element = document.createElement(tag);
  if (className) element.className = className;
  element.textContent = content;
  return element;
}

function render(list) {
  lines.replaceChildren();
  list.lines.forEach((line, place) => {
    const entry = document.createElement('li');
    entry.classList.toggle('ticked', line.ticked);
    const label = document.createElement('label');
    const box = document.createElement('input');
    box.type = 'checkbox';
    box.checked = line.ticked;
    box.dataset.place = String(place);
    box.setAttribute('aria-label', line.item);
    box.addEventListener('change', () => sendTick(place, line.key, box.checked, entry));
    const what = document.createElement('span');
    what.className = 'what';
    const item = text('span', 'item', line.item);
    what.append(item);
    if (line.coupon) what.append(' ', text('span', 'coupon', words.coupon));
    const detail = [line.brand, line.quant ? words.qty + ' ' + line.quant : '',
      line.price ? line.price + ' ' + (line.lbs ? words.perPound : words.each) : ''].filter(Boolean).join(' \u00b7 ');
    what.append(text('div', 'detail', detail));
    label.append(box, what, text('span', 'cost', line.total));
    entry.append(label);
    lines.append(entry);
  });
  document.getElementById('empty').hidden = list.lines.length > 0;
  document.getElementById('total').textContent = list.total;
  document.getElementById('left').textContent = list.left;
  statusText.textContent = list.error || '';
}

function take(body) {
  if (body === shown) return;
  shown = body;
  render(JSON.parse(body));
}

function refresh() {
  if (sending > 0) return;
  fetch('list', { cache: 'no-store' }).then((answer) => {
    if (answer.ok) return answer.text().then(take);
    if (answer.status === 404) statusText.textContent = words.gone;
    return undefined;
  }).catch(() => {
    statusText.textContent = words.unreachable;
  });
}

function sendTick(place, key, ticked, entry) {
  entry.classList.toggle('ticked', ticked);
  sending += 1;
  fetch('tick', {
    method: 'POST', cache: 'no-store', headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({ line: place, key: key, ticked: ticked }),
  }).then((answer) => {
    if (answer.status === 409) statusText.textContent = words.changed;
    if (answer.ok || answer.status === 409) return answer.text().then(take);
    return undefined;
  }).catch(() => {
    statusText.textContent = words.unsent;
  }).finally(() => {
    sending -= 1;
  });
}

refresh();
setInterval(refresh, 2000);
