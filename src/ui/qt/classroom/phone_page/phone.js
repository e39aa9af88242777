"use strict";
// The phone's side of the class mode: join with the PIN, wait, vote, see the result. The
// server decides everything; the page only shows what it is told. What a reload needs
// (token, name, PIN, the last choice) is kept in the browser's local storage.
(function () {
  var KEY = "kwislaro-klasse";
  var LETTERS = ["A", "B", "C", "D"];
  var $ = function (id) { return document.getElementById(id); };
  var saved = load();
  var socket = null;
  var joined = false; // welcomed on the current socket
  var keepConnected = false; // reconnect when the socket drops
  var retryDelay = 1000;
  var retryTimer = null;
  var poll = null; // { id, open, choice, answers }

  function load() {
    try { return JSON.parse(localStorage.getItem(KEY)) || {}; } catch (e) { return {}; }
  }
  function store() {
    try { localStorage.setItem(KEY, JSON.stringify(saved)); } catch (e) { /* private mode */ }
  }
  function show(id) {
    ["join", "wait", "poll"].forEach(function (s) { $(s).hidden = s !== id; });
  }
  function info(id, text, isError) {
    var el = $(id);
    el.textContent = text || "";
    el.className = "info" + (isError ? " error" : "");
  }
  function setPoints(points) {
    if (typeof points === "number") saved.points = points;
    $("points").textContent = typeof saved.points === "number" ? saved.points + " Punkte" : "";
  }
  function setName(name) {
    $("who").textContent = name ? "Du spielst als " + name : "";
  }

  function pinFromAddress() {
    var match = /[?&]pin=(\d{4})/.exec(location.search);
    return match ? match[1] : "";
  }

  function connect() {
    clearTimeout(retryTimer);
    var scheme = location.protocol === "https:" ? "wss://" : "ws://";
    socket = new WebSocket(scheme + location.host + "/ws");
    socket.onopen = function () {
      retryDelay = 1000;
      sendJoin();
    };
    socket.onmessage = function (event) {
      var message;
      try { message = JSON.parse(event.data); } catch (e) { return; }
      handle(message);
    };
    socket.onclose = function () {
      socket = null;
      joined = false;
      if (!keepConnected) return;
      info(poll ? "pollInfo" : "joinInfo", "Verbindung unterbrochen – neuer Versuch …", true);
      retryTimer = setTimeout(connect, retryDelay);
      retryDelay = Math.min(retryDelay * 2, 10000);
    };
  }

  function send(message) {
    if (socket && socket.readyState === WebSocket.OPEN) socket.send(JSON.stringify(message));
  }

  function sendJoin() {
    var message = { type: "join", pin: saved.pin || "", name: saved.name || "" };
    if (saved.token) message.token = saved.token;
    send(message);
  }

  function handle(message) {
    switch (message.type) {
      case "welcome":
        joined = true;
        keepConnected = true;
        saved.token = message.token;
        saved.name = message.name;
        store();
        setName(message.name);
        setPoints(message.points);
        info("joinInfo", "");
        if (!poll) show("wait");
        break;
      case "refused":
        refused(String(message.reason || "Abgelehnt."));
        break;
      case "poll":
        showPoll(message);
        break;
      case "voted":
        if (poll && poll.id === message.poll) {
          poll.choice = message.choice;
          saved.choice = { poll: message.poll, letter: message.choice };
          store();
          markAnswers();
          info("pollInfo", "Deine Wahl: " + message.choice + ". Du kannst noch wechseln.");
        }
        break;
      case "closed":
        showResult(message);
        break;
    }
  }

  function refused(reason) {
    if (joined) {
      // A vote the server did not take: the poll is over or the answer not offered.
      info("pollInfo", reason, true);
      return;
    }
    keepConnected = false;
    if (/entfernt/.test(reason)) {
      saved = {};
      store();
      setName("");
      setPoints();
    }
    if (/PIN/.test(reason)) {
      delete saved.token;
      store();
    }
    show("join");
    $("go").disabled = false;
    info("joinInfo", reason, true);
  }

  function showPoll(message) {
    poll = { id: message.poll, open: true, choice: null, answers: message.answers || {} };
    if (saved.choice && saved.choice.poll === message.poll) poll.choice = saved.choice.letter;
    $("question").textContent = message.question || "";
    var list = $("answers");
    while (list.firstChild) list.removeChild(list.firstChild);
    LETTERS.forEach(function (letter) {
      if (!Object.prototype.hasOwnProperty.call(poll.answers, letter)) return;
      var button = document.createElement("button");
      button.type = "button";
      button.className = "answer";
      button.dataset.letter = letter;
      var badge = document.createElement("span");
      badge.className = "letter";
      badge.textContent = letter;
      var text = document.createElement("span");
      text.textContent = poll.answers[letter];
      button.appendChild(badge);
      button.appendChild(text);
      button.addEventListener("click", function () {
        if (!poll || !poll.open) return;
        poll.choice = letter;
        markAnswers();
        send({ type: "vote", poll: poll.id, choice: letter });
      });
      list.appendChild(button);
    });
    info("pollInfo", "Tippe auf deine Antwort.");
    markAnswers();
    show("poll");
  }

  function markAnswers(right) {
    var buttons = $("answers").querySelectorAll(".answer");
    for (var i = 0; i < buttons.length; i++) {
      var b = buttons[i];
      var letter = b.dataset.letter;
      var classes = ["answer"];
      if (right) {
        if (letter === right) classes.push("right");
        else if (letter === poll.choice) classes.push("wrong");
      } else if (letter === poll.choice) {
        classes.push("chosen");
      }
      b.className = classes.join(" ");
      b.disabled = !poll.open;
      b.setAttribute("aria-pressed", letter === poll.choice ? "true" : "false");
    }
  }

  function showResult(message) {
    if (!poll || poll.id !== message.poll) return;
    poll.open = false;
    setPoints(message.points);
    store();
    markAnswers(message.right);
    if (message.right) {
      if (poll.choice === message.right) info("pollInfo", "Richtig! Die Antwort ist " + message.right + ".");
      else if (poll.choice) info("pollInfo", "Leider falsch – richtig ist " + message.right + ".");
      else info("pollInfo", "Richtig ist " + message.right + ".");
    } else {
      info("pollInfo", poll.choice ? "Abstimmung beendet – du hast " + poll.choice + " gewählt." : "Abstimmung beendet.");
    }
  }

  $("join").addEventListener("submit", function (event) {
    event.preventDefault();
    var pin = $("pin").value.trim();
    if (!/^\d{4}$/.test(pin)) {
      info("joinInfo", "Die PIN hat vier Ziffern.", true);
      return;
    }
    saved.pin = pin;
    saved.name = $("name").value.trim();
    store();
    info("joinInfo", "Verbinde …");
    if (socket && socket.readyState === WebSocket.OPEN) sendJoin();
    else connect();
  });

  // A PIN in the address (from the QR code) is the one of this lesson.
  var pin = pinFromAddress();
  if (pin && saved.pin !== pin) { delete saved.token; saved.pin = pin; store(); }
  $("pin").value = saved.pin || "";
  $("name").value = saved.name || "";
  $("link").textContent = location.host;
  setPoints();
  if (saved.token && saved.pin) {
    // A reload: rejoin with the token, keeping name, vote and points.
    keepConnected = true;
    info("joinInfo", "Verbinde …");
    connect();
  } else {
    show("join");
  }
})();
