// Rasterizes the sprites named in SpriteCatalog.cpp from an unpacked Game Icons package.
// Called by tools/import-icons; see there.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

const SIZE = 128;

// Sprite names with no icon of exactly that name, and the icon drawn for each.
const SUBSTITUTES = {
    'skull': 'death-skull',
    'box-select': 'square',
};

function parseArgs(argv) {
    const args = {};
    for (let i = 0; i < argv.length; i += 2) {
        if (!argv[i].startsWith('--') || argv[i + 1] === undefined) {
            throw new Error(`bad argument ${argv[i]}`);
        }
        args[argv[i].slice(2)] = argv[i + 1];
    }
    for (const key of ['package', 'catalog', 'out', 'work']) {
        if (!args[key]) throw new Error(`missing --${key}`);
    }
    return args;
}

// The quoted names between the catalog's begin and end marks.
function readSpriteNames(catalogFile) {
    const text = fs.readFileSync(catalogFile, 'utf8');
    const block = /\/\/ sprite-names:begin([\s\S]*?)\/\/ sprite-names:end/.exec(text);
    if (!block) throw new Error(`${catalogFile} has no sprite-names marks`);
    const withoutComments = block[1].replace(/\/\/.*$/gm, '');
    const names = [...withoutComments.matchAll(/"([^"]+)"/g)].map((m) => m[1]);
    if (names.length === 0) throw new Error(`${catalogFile} names no sprites`);
    return names;
}

function iconSvg(set, iconName) {
    let icon = set.icons[iconName];
    let alias = set.aliases?.[iconName];
    while (!icon && alias) {
        icon = set.icons[alias.parent];
        alias = set.aliases?.[alias.parent];
    }
    if (!icon) return null;
    const left = icon.left ?? set.left ?? 0;
    const top = icon.top ?? set.top ?? 0;
    const width = icon.width ?? set.width ?? 16;
    const height = icon.height ?? set.height ?? 16;
    const body = icon.body.replaceAll('currentColor', '#ffffff');
    return (
        `<svg xmlns="http://www.w3.org/2000/svg" width="${SIZE}" height="${SIZE}" ` +
        `viewBox="${left} ${top} ${width} ${height}"><g fill="#ffffff">${body}</g></svg>\n`
    );
}

function attribution(info, version, mapping) {
    const author = info.author ?? {};
    const license = info.license ?? {};
    const lines = [
        '# Sprite attribution',
        '',
        `The pictures in this folder are icons of the ${info.name ?? 'Game Icons'} collection ` +
            `by ${author.name ?? 'its authors'}` +
            (author.url ? ` (${author.url})` : '') +
            `, taken from the package @iconify-json/game-icons ${version}.`,
        '',
        `They are licensed under ${license.title ?? 'CC BY 3.0'}: ` +
            'https://creativecommons.org/licenses/by/3.0/' +
            (license.url ? ` (the collection's licence: ${license.url})` : '') +
            '.',
        '',
        `Changes: each icon is drawn white on a transparent ground at ${SIZE} by ${SIZE} pixels; ` +
            'the shapes are unchanged.',
        '',
        '| Sprite | Icon |',
        '|---|---|',
        ...mapping.map(([sprite, icon]) => `| ${sprite} | ${icon} |`),
        '',
    ];
    return lines.join('\n');
}

function main() {
    const args = parseArgs(process.argv.slice(2));
    const set = JSON.parse(fs.readFileSync(path.join(args.package, 'icons.json'), 'utf8'));
    const info = JSON.parse(fs.readFileSync(path.join(args.package, 'info.json'), 'utf8'));
    const version = JSON.parse(
        fs.readFileSync(path.join(args.package, 'package.json'), 'utf8'),
    ).version;
    const names = readSpriteNames(args.catalog);

    const mapping = names.map((name) => [name, SUBSTITUTES[name] ?? name]);
    const missing = mapping.filter(([, icon]) => !iconSvg(set, icon));
    if (missing.length > 0) {
        throw new Error(`no icon for: ${missing.map(([sprite]) => sprite).join(', ')}`);
    }

    fs.mkdirSync(args.work, { recursive: true });
    fs.mkdirSync(args.out, { recursive: true });
    for (const [sprite, icon] of mapping) {
        const svgFile = path.join(args.work, `${sprite}.svg`);
        fs.writeFileSync(svgFile, iconSvg(set, icon));
        const result = spawnSync(
            'rsvg-convert',
            ['-w', String(SIZE), '-h', String(SIZE), '-f', 'png', '-o',
                path.join(args.out, `${sprite}.png`), svgFile],
            { stdio: 'inherit' },
        );
        if (result.status !== 0) throw new Error(`rsvg-convert failed on ${sprite}`);
    }

    // Only the named sprites stay, so a renamed or dropped one leaves no stale file.
    const wanted = new Set(names.map((name) => `${name}.png`));
    for (const file of fs.readdirSync(args.out)) {
        if (file.endsWith('.png') && !wanted.has(file)) fs.rmSync(path.join(args.out, file));
    }
    fs.writeFileSync(path.join(args.out, 'ATTRIBUTION.md'), attribution(info, version, mapping));
    console.log(`import-icons: ${names.length} sprites written to ${args.out}`);
}

try {
    main();
} catch (error) {
    console.error(`import-icons: ${error.message}`);
    process.exit(1);
}
