// The class mode in a real browser: 30 phone pages join with the PIN, vote in the audience
// joker's vote and see the result; the projector's bars show the shares of their votes; a
// reloaded page keeps its name and the closed vote. Everything runs on this computer: the
// program offscreen (kwislaro-class-drill) and headless Chromium, talking over loopback.
import { test } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { createInterface } from "node:readline";
import { mkdirSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "../..");
const drillPath = process.env.KWISLARO_CLASS_DRILL ?? path.join(root, "build/dev/kwislaro-class-drill");
const shots = process.env.KWISLARO_SCREENSHOTS; // a folder: the pictures for docs/
const PHONES = 30;

// The program, one command per line, one answer line each.
function startDrill() {
  const child = spawn(drillPath, [], { stdio: ["pipe", "pipe", "inherit"] });
  const lines = createInterface({ input: child.stdout });
  const waiting = [];
  lines.on("line", (line) => waiting.shift()?.(line));
  const next = () => new Promise((resolve) => waiting.push(resolve));
  const ready = next();
  return {
    ready,
    async run(command) {
      const answer = next();
      child.stdin.write(command + "\n");
      const line = await answer;
      assert.ok(line.startsWith("ok"), `${command}: ${line}`);
      return line.slice(3);
    },
    async state() {
      return JSON.parse(await this.run("state"));
    },
    stop() {
      child.stdin.end("quit\n");
    },
  };
}

async function until(what, check, timeout = 10000) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) throw new Error("timed out waiting for " + what);
    await new Promise((r) => setTimeout(r, 50));
  }
}

test("30 phones join, vote, see the result, and the projector's bars match", { timeout: 90000 }, async () => {
  const drill = startDrill();
  await drill.ready;
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    args: ["--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage"],
  });
  try {
    await drill.run("typed");
    const [address, pin] = (await drill.run("start 0")).split(" ");
    // The address is the one the class would use; the test itself stays on loopback.
    const port = new URL(address).port;
    const url = `http://127.0.0.1:${port}/?pin=${pin}`;

    // Each phone is a browser of its own: its own storage, so its own token.
    const phones = [];
    for (let i = 0; i < PHONES; i++) {
      const context = await browser.newContext({ viewport: { width: 390, height: 844 } });
      const page = await context.newPage();
      phones.push(page);
    }
    await Promise.all(
      phones.map(async (page, i) => {
        await page.goto(url);
        assert.equal(await page.inputValue("#pin"), pin, "the PIN comes from the QR code's address");
        await page.fill("#name", i === 0 ? "Lena" : `Kind ${i}`);
        await page.click("#go");
        await page.waitForSelector("#wait:not([hidden])");
      }),
    );
    assert.match(await phones[0].textContent("#who"), /Lena/);
    assert.equal((await drill.state()).joined, PHONES);
    if (shots) await drill.run(`shot ${path.join(shots, "klassenmodus-beamer-anmeldung.png")}`);

    // The player takes a question, uses 50:50, then the audience joker: the class votes.
    await drill.run("key F");
    await drill.run("key 1");
    await drill.run("key 3");
    const offered = await phones[0].$$eval(".answer", (buttons) => buttons.map((b) => b.dataset.letter));
    assert.equal(offered.length, 2, "50:50 took two answers away");

    // Everyone but Lena changes their mind once: only the last choice counts, and the vote
    // stays open until Lena, the last, has voted too.
    const votes = { A: 0, B: 0, C: 0, D: 0 };
    const vote = async (page, letter) => {
      await page.click(`.answer[data-letter="${letter}"]`);
      await page.waitForSelector(`.answer.chosen[data-letter="${letter}"]`);
      await until("the vote's echo", async () =>
        (await page.textContent("#pollInfo")).startsWith(`Deine Wahl: ${letter}.`));
    };
    await Promise.all(
      phones.slice(1).map(async (page, index) => {
        const i = index + 1;
        await page.waitForSelector(".answer");
        await vote(page, offered[(i + 1) % 2]);
        const last = offered[i % 3 === 0 ? 0 : 1];
        await vote(page, last);
        votes[last]++;
      }),
    );
    assert.equal((await drill.state()).pollOpen, true);
    await phones[0].click(`.answer[data-letter="${offered[0]}"]`);
    votes[offered[0]]++;
    // The last vote closed the vote: every phone sees it, none learns the right answer.
    await Promise.all(phones.map((page) => page.waitForSelector(".answer:disabled")));
    for (const page of phones) {
      assert.match(await page.textContent("#pollInfo"), /Abstimmung beendet/);
      assert.equal(await page.$(".answer.right"), null);
    }
    const state = await until("the bars", async () => {
      const s = await drill.state();
      return s.barsShown && !s.pollOpen && s;
    });
    assert.deepEqual(state.counts, [votes.A, votes.B, votes.C, votes.D]);
    const expectedShares = {};
    for (const letter of offered) expectedShares[letter] = `${Math.round((votes[letter] * 100) / PHONES)} %`;
    assert.deepEqual(state.shares, expectedShares);
    assert.equal(state.barsTitle, `Die Klasse hat abgestimmt: ${PHONES} Stimmen`);
    if (shots) {
      await drill.run(`shot ${path.join(shots, "klassenmodus-beamer.png")}`);
      await phones[0].screenshot({ path: path.join(shots, "klassenmodus-handy.png") });
    }

    // A reload keeps the name, the vote and that the vote is closed.
    const lena = phones[0];
    const choice = await lena.getAttribute(".answer.chosen", "data-letter");
    await lena.reload();
    await lena.waitForSelector(".answer:disabled");
    assert.match(await lena.textContent("#who"), /Lena/);
    assert.equal(await lena.getAttribute(".answer.chosen", "data-letter"), choice);
    assert.equal((await drill.state()).joined, PHONES);
  } finally {
    await browser.close();
    drill.stop();
  }
});
