// The browser side of the desktop: draws the windows the server describes
// and sends what the person does as script steps. It keeps no state of its
// own beyond the elements it drew, so a reload shows the same desktop.
'use strict';

const buttonsOf = {
  ok: [['ok', 'OK']],
  okc: [['ok', 'OK'], ['cancel', 'Abbrechen']],
  ari: [['abort', 'Abbrechen'], ['retry', 'Wiederholen'], ['ignore', 'Ignorieren']],
  ync: [['yes', 'Ja'], ['no', 'Nein'], ['cancel', 'Abbrechen']],
  yn: [['yes', 'Ja'], ['no', 'Nein']],
  rc: [['retry', 'Wiederholen'], ['cancel', 'Abbrechen']],
};

let socket = null;
let state = null;
const drawn = new Map();  // handle -> element

// A text as one word of a script step.
function word(text) {
  return '"' + String(text).replace(/\\/g, '\\\\').replace(/"/g, '\\"').replace(/\n/g, '\\n').replace(/\t/g, '\\t') + '"';
}

function send(message) {
  if (socket && socket.readyState === WebSocket.OPEN) socket.send(JSON.stringify(message));
}

function step(win, line) { send({ type: 'step', window: win, line }); }

// "&Weiter" shows as "Weiter" with the W underlined.
function labelled(element, text) {
  element.textContent = '';
  const at = text.search(/&[^&]/);
  const plain = (t) => document.createTextNode(t.replace(/&&/g, '&'));
  if (at < 0) { element.appendChild(plain(text)); return; }
  element.appendChild(plain(text.slice(0, at)));
  const u = document.createElement('u');
  u.textContent = text[at + 1];
  element.appendChild(u);
  element.appendChild(plain(text.slice(at + 2)));
}

function place(element, c) {
  element.style.left = c.x + 'px';
  element.style.top = c.y + 'px';
  element.style.width = c.w + 'px';
  element.style.height = c.h + 'px';
}

function element(handle, make) {
  let e = drawn.get(handle);
  if (!e || e.dataset.kind !== make.kind) {
    if (e) e.remove();
    e = make.create();
    e.dataset.kind = make.kind;
    e.dataset.handle = handle;
    drawn.set(handle, e);
  }
  return e;
}

function drawEdit(win, c) {
  const tag = c.multiline ? 'textarea' : 'input';
  const e = element(c.handle, { kind: 'edit-' + tag, create: () => {
    const input = document.createElement(tag);
    input.className = 'control edit';
    // Typed text goes to the program once, when the field is left or Enter pressed.
    const typed = () => {
      if (input.value === input.dataset.server || input.value === input.dataset.sent) return;
      input.dataset.sent = input.value;
      step(input.dataset.win, `set ${input.dataset.id} ${word(input.value)}`);
    };
    input.addEventListener('change', typed);
    input.addEventListener('keydown', (event) => {
      if (event.key === 'Enter' && tag === 'input') {
        event.preventDefault();
        typed();
        step(input.dataset.win, 'key enter');
      }
    });
    return input;
  } });
  e.dataset.win = win; e.dataset.id = c.id;
  if (!c.multiline) e.type = c.password ? 'password' : 'text';
  if (c.limit) e.maxLength = c.limit; else e.removeAttribute('maxlength');
  e.readOnly = c.readonly;
  e.style.textAlign = c.align;
  // What the person is typing stays until the program changes the text itself.
  if (document.activeElement !== e || e.dataset.server !== c.text) e.value = c.text;
  if (e.dataset.server !== c.text) delete e.dataset.sent;
  e.dataset.server = c.text;
  return e;
}

function drawButton(win, c) {
  const e = element(c.handle, { kind: 'button', create: () => {
    const b = document.createElement('button');
    b.addEventListener('click', () => step(b.dataset.win, `click ${b.dataset.id}`));
    return b;
  } });
  e.className = 'control ' + (c.kind === 'default' ? 'default' : 'button');
  e.dataset.win = win; e.dataset.id = c.id;
  if (c.picture) pictured(e, c.picture, c.text);
  else labelled(e, c.text);
  return e;
}

// A bitmap button or an icon shows its picture; its text names it for a reader.
function pictured(element, picture, text) {
  element.classList.add('picture');
  let img = element.querySelector('img');
  if (!img) {
    element.textContent = '';
    img = document.createElement('img');
    element.appendChild(img);
  }
  const src = '/picture/' + encodeURIComponent(picture);
  if (img.getAttribute('src') !== src) img.setAttribute('src', src);
  img.alt = text;
}

function drawCheck(win, c) {
  const e = element(c.handle, { kind: c.kind, create: () => {
    const label = document.createElement('label');
    const box = document.createElement('input');
    box.type = c.kind === 'radio' ? 'radio' : 'checkbox';
    box.addEventListener('click', (event) => {
      event.preventDefault();
      step(label.dataset.win, `click ${label.dataset.id}`);
    });
    label.appendChild(box);
    label.appendChild(document.createElement('span'));
    return label;
  } });
  e.className = 'control ' + c.kind;
  e.dataset.win = win; e.dataset.id = c.id;
  e.firstChild.checked = c.checked === 1;
  e.firstChild.indeterminate = c.checked === 2;
  e.firstChild.disabled = !c.enabled;
  labelled(e.lastChild, c.text);
  return e;
}

function drawList(win, c) {
  if (c.checks) {
    const e = element(c.handle, { kind: 'checklist', create: () => document.createElement('div') });
    e.className = 'control checklist';
    e.textContent = '';
    c.lines.forEach((line, i) => {
      const label = document.createElement('label');
      const box = document.createElement('input');
      box.type = 'checkbox';
      box.checked = c.checks[i] > 0;
      box.disabled = !c.enabled;
      box.addEventListener('click', (event) => {
        event.preventDefault();
        step(win, `${c.checks[i] > 0 ? 'uncheck' : 'check'} ${c.id} index=${i}`);
      });
      label.appendChild(box);
      label.appendChild(document.createTextNode(' ' + line));
      if (i === c.current) label.style.background = '#c0d0ff';
      e.appendChild(label);
    });
    return e;
  }
  const combo = c.kind === 'combo';
  const e = element(c.handle, { kind: combo ? 'combo' : 'list', create: () => {
    const s = document.createElement('select');
    s.addEventListener('change', () => step(s.dataset.win, `select ${s.dataset.id} index=${s.selectedIndex}`));
    s.addEventListener('dblclick', () => step(s.dataset.win, `double-click ${s.dataset.id} index=${s.selectedIndex}`));
    return s;
  } });
  e.className = 'control ' + (combo ? 'combo' : 'list');
  e.dataset.win = win; e.dataset.id = c.id;
  if (!combo) e.size = Math.max(2, Math.floor(c.h / 16));
  const wanted = JSON.stringify(c.lines);
  if (e.dataset.lines !== wanted) {
    e.textContent = '';
    for (const line of c.lines) e.appendChild(new Option(line));
    e.dataset.lines = wanted;
  }
  e.selectedIndex = c.current;
  return e;
}

function drawGrid(win, c) {
  const g = c.grid;
  const e = element(c.handle, { kind: 'grid', create: () => {
    const d = document.createElement('div');
    d.tabIndex = 0;
    const keys = { ArrowUp: 'up', ArrowDown: 'down', ArrowLeft: 'left', ArrowRight: 'right', PageUp: 'page-up',
                   PageDown: 'page-down', Home: 'home', End: 'end', Delete: 'delete', Enter: 'enter' };
    d.addEventListener('keydown', (event) => {
      if (event.target !== d || !keys[event.key]) return;
      event.preventDefault();
      const prefix = (event.ctrlKey ? 'ctrl+' : '') + (event.shiftKey ? 'shift+' : '');
      step(d.dataset.win, `grid-key ${d.dataset.id} ${prefix}${keys[event.key]}`);
    });
    d.addEventListener('wheel', (event) => {
      event.preventDefault();
      step(d.dataset.win, `grid-key ${d.dataset.id} ${event.deltaY > 0 ? 'page-down' : 'page-up'}`);
    });
    return d;
  } });
  e.className = 'control grid';
  e.dataset.win = win; e.dataset.id = c.id;
  const table = document.createElement('table');
  const head = table.insertRow();
  head.appendChild(document.createElement('th'));
  for (const h of g.header) { const th = document.createElement('th'); th.textContent = h; head.appendChild(th); }
  for (const row of g.visible) {
    const tr = table.insertRow();
    const th = document.createElement('th');
    th.textContent = row.row;
    tr.appendChild(th);
    row.cells.forEach((cell, i) => {
      const col = i + 1;
      const td = tr.insertCell();
      td.textContent = cell.text;
      if (cell.locked) td.classList.add('locked');
      if (row.row === g.activeRow && col === g.activeCol) td.classList.add('active');
      const at = `row=${row.row} col=${col}`;
      td.addEventListener('click', () => step(win, `cell-click ${c.id} ${at}`));
      td.addEventListener('contextmenu', (event) => { event.preventDefault(); step(win, `cell-right-click ${c.id} ${at}`); });
      td.addEventListener('dblclick', () => {
        if (cell.locked) { step(win, `cell-double-click ${c.id} ${at}`); return; }
        const input = document.createElement('input');
        input.value = cell.text;
        td.textContent = '';
        td.appendChild(input);
        input.focus();
        input.addEventListener('keydown', (event) => {
          if (event.key === 'Enter') step(win, `cell-set ${c.id} ${at} text=${word(input.value)}`);
          if (event.key === 'Escape') render();
        });
      });
    });
  }
  // An edit in progress is kept until it is sent.
  if (!e.querySelector('td input')) {
    e.textContent = '';
    e.appendChild(table);
    const rows = document.createElement('div');
    rows.className = 'rows';
    rows.textContent = `Zeilen ${g.visible.length ? g.visible[0].row : 0}-${g.visible.length ? g.visible[g.visible.length - 1].row : 0} von ${g.rows}`;
    e.appendChild(rows);
  }
  return e;
}

// A tab control: its tabs as a row of buttons; the page in front is drawn
// over it as the controls it holds.
function drawTabs(win, c) {
  const e = element(c.handle, { kind: 'tabs', create: () => document.createElement('div') });
  e.className = 'control tabs';
  e.textContent = '';
  c.tabs.forEach((text, index) => {
    const b = document.createElement('button');
    b.textContent = text;
    if (index === c.selected) b.className = 'selected';
    b.addEventListener('click', () => step(win, `tab ${c.id} index=${index}`));
    e.appendChild(b);
  });
  return e;
}

// A tool is a button whose click is the script's tool step.
function drawToolbar(win, c) {
  const e = element(c.handle, { kind: 'toolbar', create: () => document.createElement('div') });
  e.className = 'control toolbar';
  const shown = JSON.stringify([win, c.tools, c.enabled]);
  if (e.dataset.shown === shown) return e;
  e.dataset.shown = shown;
  e.textContent = '';
  for (const t of c.tools) {
    const b = document.createElement('button');
    labelled(b, t.label);
    b.dataset.tool = t.id;
    b.disabled = !t.enabled || !c.enabled;
    b.addEventListener('click', () => step(win, `tool ${c.id} ${t.id}`));
    e.appendChild(b);
  }
  return e;
}

function drawControl(win, c) {
  let e;
  switch (c.kind) {
    case 'edit': e = drawEdit(win, c); break;
    case 'button': case 'default': e = drawButton(win, c); break;
    case 'check': case 'radio': e = drawCheck(win, c); break;
    case 'list': case 'combo': e = drawList(win, c); break;
    case 'grid': e = drawGrid(win, c); break;
    case 'tabs': e = drawTabs(win, c); break;
    case 'toolbar': e = drawToolbar(win, c); break;
    case 'group':
      e = element(c.handle, { kind: 'group', create: () => { const d = document.createElement('div'); d.appendChild(document.createElement('span')); return d; } });
      e.className = 'control group';
      labelled(e.firstChild, c.text);
      break;
    case 'pane':
      e = element(c.handle, { kind: 'pane', create: () => document.createElement('div') });
      e.className = 'control pane';
      break;
    case 'static':
      e = element(c.handle, { kind: 'static', create: () => document.createElement('div') });
      e.className = 'control static';
      if (c.picture) pictured(e, c.picture, c.text);
      else labelled(e, c.text);
      break;
    default:
      // Shown, not skipped: the person sees that something is there.
      e = element(c.handle, { kind: 'unknown', create: () => document.createElement('div') });
      e.className = 'control unknown';
      e.textContent = `${c.className} ${c.id}: ${c.text}`;
  }
  place(e, c);
  if ('disabled' in e) e.disabled = !c.enabled;
  e.dataset.control = c.id;
  return e;
}

function drawWindow(w, z) {
  const e = element(w.handle, { kind: 'window', create: () => {
    const d = document.createElement('div');
    const title = document.createElement('div');
    title.className = 'title';
    const caption = document.createElement('span');
    const close = document.createElement('button');
    close.textContent = '×';
    close.title = 'Schließen';
    close.addEventListener('click', () => step(d.dataset.handle, 'close'));
    title.appendChild(caption);
    title.appendChild(close);
    const client = document.createElement('div');
    client.className = 'client';
    d.appendChild(title);
    d.appendChild(client);
    document.getElementById('desktop').appendChild(d);
    return d;
  } });
  e.className = 'window' + (w.active ? ' active' : ' inactive');
  e.dataset.id = w.id;
  e.style.left = Math.max(0, w.x) + 'px';
  e.style.top = Math.max(0, w.y) + 'px';
  e.style.zIndex = z;
  e.querySelector('.title span').textContent = w.caption;
  const client = e.querySelector('.client');
  client.style.width = w.w + 'px';
  client.style.height = w.h + 'px';
  const keep = new Set();
  for (const c of w.controls) {
    const ce = drawControl(w.handle, c);
    keep.add(ce);
    if (ce.parentNode !== client) client.appendChild(ce);
  }
  for (const child of [...client.children]) if (!keep.has(child)) { drawn.delete(child.dataset.handle); child.remove(); }
  return e;
}

function drawBox(box) {
  const overlay = document.getElementById('overlay');
  // An editor that is open keeps what the person typed.
  const editing = box && box.kind === 'edit' ? box.path : '';
  if (editing && overlay.dataset.editing === editing) return;
  overlay.dataset.editing = editing;
  overlay.textContent = '';
  overlay.hidden = !box;
  if (!box) return;
  const d = document.createElement('div');
  d.className = 'box';
  d.setAttribute('role', 'dialog');
  const title = document.createElement('div');
  title.className = 'title';
  title.textContent = box.kind === 'printer' ? 'Drucker wählen' : box.kind === 'edit' ? 'Bearbeiten: ' + box.path : (box.title || 'Hinweis');
  const body = document.createElement('div');
  body.className = 'body';
  const buttons = document.createElement('div');
  buttons.className = 'buttons';
  const add = (text, action) => { const b = document.createElement('button'); b.textContent = text; b.addEventListener('click', action); buttons.appendChild(b); return b; };
  if (box.kind === 'printer') {
    const list = document.createElement('select');
    list.size = Math.min(8, Math.max(2, box.printers.length));
    box.printers.forEach((p) => list.appendChild(new Option(p)));
    list.selectedIndex = box.current;
    body.appendChild(list);
    add('OK', () => send({ type: 'printer', index: list.selectedIndex }));
    add('Abbrechen', () => send({ type: 'printer', index: -1 }));
  } else if (box.kind === 'edit') {
    const area = document.createElement('textarea');
    area.value = box.text;
    area.spellcheck = false;
    body.appendChild(area);
    add('Speichern', () => send({ type: 'edit', save: true, text: area.value }));
    add('Abbrechen', () => send({ type: 'edit', save: false }));
    d.classList.add('editor');
  } else {
    body.textContent = box.text;
    for (const [answer, text] of buttonsOf[box.buttons] || buttonsOf.ok) add(text, () => send({ type: 'answer', answer }));
  }
  d.appendChild(title); d.appendChild(body); d.appendChild(buttons);
  overlay.appendChild(d);
  (body.querySelector('textarea') || buttons.firstChild).focus();
}

function render() {
  if (!state) return;
  document.getElementById('company').textContent = state.company;
  const menu = document.getElementById('menu');
  menu.textContent = '';
  for (const m of state.menu) {
    const b = document.createElement('button');
    b.textContent = m.name;
    if (m.entry) { b.dataset.entry = m.entry; } else { b.dataset.module = m.id; b.title = `Modul ${m.id}`; }
    b.disabled = state.running;
    b.addEventListener('click', () => send(m.entry ? { type: 'start', entry: m.entry } : { type: 'start', module: m.id }));
    menu.appendChild(b);
  }
  const keep = new Set();
  state.windows.forEach((w, i) => keep.add(drawWindow(w, 10 + i)));
  for (const e of [...document.getElementById('desktop').children])
    if (!keep.has(e)) { drawn.delete(e.dataset.handle); e.remove(); }
  drawBox(state.box);
  document.getElementById('notice').textContent = state.notice;
  document.getElementById('lastRun').textContent = state.lastRun;
  const outputs = document.getElementById('outputs');
  outputs.textContent = '';
  for (const name of state.outputs) {
    const li = document.createElement('li');
    const a = document.createElement('a');
    a.href = '/output/' + encodeURIComponent(name);
    a.target = '_blank';
    a.rel = 'noopener';
    a.textContent = name;
    li.appendChild(a);
    outputs.appendChild(li);
  }
}

function activeWindow() {
  return state && state.windows.find((w) => w.active);
}

document.addEventListener('keydown', (event) => {
  if (!state || state.box) return;
  const w = activeWindow();
  if (!w) return;
  if (event.key === 'Escape') { event.preventDefault(); step(w.handle, 'key escape'); }
});

function connect() {
  const status = document.getElementById('connection');
  socket = new WebSocket((location.protocol === 'https:' ? 'wss://' : 'ws://') + location.host + '/ws');
  socket.addEventListener('open', () => { status.textContent = 'verbunden'; status.className = 'online'; });
  socket.addEventListener('message', (event) => {
    const message = JSON.parse(event.data);
    // The state stays readable for the page's own tests.
    if (message.type === 'state') { state = message; window.kivState = state; render(); }
  });
  socket.addEventListener('close', () => {
    status.textContent = 'keine Verbindung';
    status.className = 'offline';
    // The run waits at its next input until the page is back.
    setTimeout(connect, 1000);
  });
}

connect();
