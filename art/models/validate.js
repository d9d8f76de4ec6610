// Checks every model under assets/models with the Khronos glTF validator; fails on any error.
const fs = require("fs");
const path = require("path");
const validator = require("gltf-validator");

function walk(dir) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((e) => {
    const p = path.join(dir, e.name);
    return e.isDirectory() ? walk(p) : e.name.endsWith(".glb") ? [p] : [];
  });
}

(async () => {
  const root = process.argv[2];
  let passed = 0;
  let failed = 0;
  for (const file of walk(root).sort()) {
    const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)), {
      uri: path.basename(file),
      maxIssues: 50,
    });
    const i = report.issues;
    const ok = i.numErrors === 0;
    ok ? passed++ : failed++;
    console.log(`${ok ? "ok  " : "FAIL"} ${path.relative(root, file)}: ${i.numErrors} errors, ${i.numWarnings} warnings`);
    for (const m of i.messages.filter((m) => m.severity === 0)) console.log(`     ${m.code} ${m.pointer || ""} ${m.message}`);
  }
  // every id the game asks for has its model, and the town has every marker the missions use
  const need = [
    ...["zombie_1", "zombie_2", "zombie_3", "zombie_4", "zombie_5", "zombie_7", "nest_1", "spit", "rock"].map(
      (id) => `enemies/${id}.glb`),
    ...[1, 2, 3, 4, 5, 6].map((n) => `weapons/weapon_${n}.glb`),
    "weapons/knife.glb", "weapons/grenade.glb", "weapons/casing.glb", "level/town.glb",
    ...["package", "drop_zone", "nest", "bomb", "kit", "computer", "computer_ring"].map((e) => `elements/${e}.glb`),
  ];
  for (const rel of need) {
    const ok = fs.existsSync(path.join(root, rel));
    ok ? passed++ : failed++;
    if (!ok) console.log(`FAIL missing model ${rel}`);
  }
  const glb = fs.readFileSync(path.join(root, "level/town.glb"));
  const doc = JSON.parse(glb.subarray(20, 20 + glb.readUInt32LE(12)).toString());
  const markers = new Set(doc.nodes.filter((n) => n.extras && n.extras.marker).map((n) => `${n.extras.marker}:${n.extras.id}`));
  const kinds = { PlayerSpawnPoint: 4, SpawnerRuntime: 8, SpawnerStart: 8, Package: 4, DeployPackagePlace: 4, Nest: 4,
    BombKit: 4, Bomb: 4, Computer: 4, ExterminatePlace: 4 };
  const wanted = ["SpawnPlane:0"];
  for (const [k, n] of Object.entries(kinds)) for (let i = 1; i <= n; i++) wanted.push(`${k}:${i}`);
  for (const m of wanted) {
    const ok = markers.has(m);
    ok ? passed++ : failed++;
    if (!ok) console.log(`FAIL town.glb has no marker ${m}`);
  }
  // every marker can be reached on foot from the first player spawn (a 0.45 m wide walker, 0.5 m grid)
  {
    const S = 0.5, R = 0.45, N = Math.round(240 / S);
    const cell = (x, z) => [Math.floor((x + 120) / S), Math.floor((z + 120) / S)];
    const free = new Uint8Array(N * N).fill(1);
    for (const n of doc.nodes) {
      if (!n.name.startsWith("col_") || !n.extras || n.extras.collider !== "static") continue;
      const a = doc.accessors[doc.meshes[n.mesh].primitives[0].attributes.POSITION];
      if (a.max[1] <= 0.5) continue; // kerb-high things are stepped over
      const [i0, k0] = cell(a.min[0] - R, a.min[2] - R), [i1, k1] = cell(a.max[0] + R, a.max[2] + R);
      for (let i = Math.max(0, i0); i <= Math.min(N - 1, i1); i++)
        for (let k = Math.max(0, k0); k <= Math.min(N - 1, k1); k++) free[i * N + k] = 0;
    }
    const spots = doc.nodes.filter((n) => n.extras && n.extras.marker && n.extras.marker !== "SpawnPlane");
    const spawn = spots.find((n) => n.extras.marker === "PlayerSpawnPoint" && n.extras.id === 1);
    const seen = new Uint8Array(N * N);
    const [si, sk] = cell(spawn.translation[0], spawn.translation[2]);
    const queue = [si * N + sk];
    seen[queue[0]] = 1;
    while (queue.length) {
      const c = queue.pop(), i = Math.floor(c / N), k = c % N;
      for (const [di, dk] of [[1, 0], [-1, 0], [0, 1], [0, -1]]) {
        const a = i + di, b = k + dk;
        if (a < 0 || b < 0 || a >= N || b >= N) continue;
        const id = a * N + b;
        if (free[id] && !seen[id]) { seen[id] = 1; queue.push(id); }
      }
    }
    for (const n of spots) {
      const [i, k] = cell(n.translation[0], n.translation[2]);
      const ok = seen[i * N + k] === 1;
      ok ? passed++ : failed++;
      if (!ok) console.log(`FAIL marker ${n.name} cannot be reached on foot`);
    }
  }
  const ground = doc.nodes.filter((n) => n.name.startsWith("col_") && n.extras && n.extras.layer === "Ground");
  ground.length ? passed++ : failed++;
  if (!ground.length) console.log("FAIL town.glb has no Ground collision");
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
})();
